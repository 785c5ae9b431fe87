/*
 * Keeps one screen's visibility, transition and touch state in step as the ScreenManager moves it
 * on and off the top. OnActivated and OnDeactivated set the flags and start an animation hook; the
 * hook reports back through OnAnimationInEnd or OnAnimationOutEnd, which settles the state.
 * Changes of touch input that come during a transition wait in InteractionRoutine until it is
 * over. Initialize has to run first, as the other steps rely on its canvas group and manager.
 */
#include "ui/stack/base_screen.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/log.h"
#include "engine/ui/canvas_group.h"
#include "ui/stack/cancel_trigger.h"
#include "ui/stack/screen_manager.h"

namespace Vaskel {

void BaseScreen::Initialize(ScreenManager& manager, bool isCopy) {
  _isDuplicate = isCopy;
  _screenManager = &manager;
  _canvasGroup = GetNode().GetComponentInChildren<CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = &GetNode().Add<CanvasGroup>();
  _isVisible = false;
  InteractionsEnabled(false);
  GetNode().SetActive(false);
  if (!cancelSelection) return;
  for (CancelTrigger* trigger : GetNode().GetComponentsInChildren<CancelTrigger>()) {
    trigger->cancel = [this] { SelectOrInvokeButton(*cancelSelection); };
  }
}

void BaseScreen::OnActivated() {
  GetNode().SetActive(true).SetAnchoredPosition({0, 0});
  onActivated.Invoke(*this);
  if (_isVisible) {
    SetInteractionsWhenSettled(true);
  } else {
    // The flags come before OnAnimationIn, whose plain version calls OnAnimationInEnd at once. Set
    // afterwards, _isTransitioningIn would stay true and the screen would look unsettled for good.
    _isInit = _isVisible = _isTransitioningIn = true;
    _isTransitioningOut = false;
    InteractionsEnabled(false);
    OnAnimationIn();
    OnShow();
    onShow.Invoke(*this);
  }
  GetNode().SetAsLastSibling();
}

void BaseScreen::OnDeactivated(bool hide, bool destroy) {
  if (!_isInit) return;
  if (!hide) {
    if (_isVisible) SetInteractionsWhenSettled(false);
    return;
  }
  // Noted before the visibility check, so that a hide animation already running still ends with
  // the copy's destruction.
  if (destroy) _canBeDestroyed = true;
  if (!std::exchange(_isVisible, false)) return;
  _isTransitioningIn = false;
  _isTransitioningOut = true;
  // A routine still waiting could otherwise turn touches on again after the way out.
  _interactionRoutine.Cancel();
  InteractionsEnabled(false);
  OnAnimationOut();
  OnHide();
}

// A screen in sight stops fingers even while it doesn't answer them, so that none reaches what lies behind.
void BaseScreen::InteractionsEnabled(bool enabled) {
  _canvasGroup->Interactable = enabled;
  _canvasGroup->BlocksRaycasts = enabled || _isVisible;
  if (enabled) SelectionRoutine();
}

void BaseScreen::OnAnimationInEnd() {
  InteractionsEnabled(true);
  _isTransitioningIn = false;
}

void BaseScreen::OnAnimationOutEnd() {
  GetNode().SetActive(false);
  _isTransitioningOut = false;
  if (_isDuplicate && _canBeDestroyed) GetNode().Destroy();
  onHide.Invoke(*this);
}

bool BaseScreen::IsTransitioning() const {
  // An inactive node counts as settled, so loops that wait for the end of a transition don't hang
  // on it.
  return GetNode().IsActiveInHierarchy() && (_isTransitioningIn || _isTransitioningOut);
}

void BaseScreen::SetSelected(Selectable* widget) const {
  if (!_screenManager->touchMode) Selectable::Select(widget);
}

void BaseScreen::SelectOrInvokeButton(Selectable& widget) const {
  // Outside touch mode, the first press selects the button and the second submits it, unless
  // instantCancelButton makes the first enough.
  if (_screenManager->instantCancelButton || Selectable::Selected() == &widget) {
    widget.Submit();
  } else {
    SetSelected(&widget);
  }
}

Selectable* BaseScreen::FindFirstEnabledSelectable(const Node& root) {
  for (Selectable* widget : root.GetComponentsInChildren<Selectable>()) {
    if (widget->IsActiveAndEnabled() && widget->IsInteractable()) return widget;
  }
  return nullptr;
}

void BaseScreen::Debug(std::string_view text) {
  Log::Info(fmt::format("BaseScreen: <b>{}</b>", text));
}

int BaseScreen::CompareTo(const BaseScreen& other) const {
  if (layerPriority == other.layerPriority) return 0;
  return layerPriority < other.layerPriority ? -1 : 1;
}

void BaseScreen::SetInteractionsWhenSettled(bool enabled) {
  _interactionRoutine.Cancel();
  _interactionRoutine = InteractionRoutine(enabled);
}

// A screen covered on its way in is first enabled by OnAnimationInEnd; the waiting routine then
// takes the touches away again.
Task<> BaseScreen::InteractionRoutine(bool enabled) {
  while (IsTransitioning()) co_await EndOfFrame();
  InteractionsEnabled(enabled);
}

Task<> BaseScreen::SelectionRoutine() {
  if (_screenManager->touchMode) co_return;
  co_await EndOfFrame();
  if (!_isVisible) co_return;
  const Handle<Selectable> remembered = selectedObject ? selectedObject : defaultSelection;
  SetSelected(remembered ? remembered.Get() : FindFirstEnabledSelectable(GetNode()));
}

}  // namespace Vaskel
