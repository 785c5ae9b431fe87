/*
 * Puts a hint over the game and keeps it on its target. ShowHint stores the hint's position
 * getters and actions, fills the tooltip and switches on the blocker or spotlight asked for.
 * FollowTarget then reads the getters on late update and moves the spotlights, or hides the whole
 * overlay once the target is gone; a raised done action ends in the same Hide. The hand is set up
 * separately, through ShowHand. OnBuild must have made the child nodes before any of this runs.
 */
#include "onboarding/overlay/tooltip_manager.h"

#include <utility>

#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "onboarding/overlay/spotlight.h"

namespace Vaskel {
namespace {

constexpr Vec2 kRoundHighlightSize{270, 270};

}  // namespace

void TooltipManager::OnBuild() {
  Node& node = GetNode();
  _fullBackBlocker = &node.AddChild<Button>("OnTapAnywhere", Fill());
  _fullBackBlocker->OnClick.Subscribe(this, &TooltipManager::OnTapAnywhere);
  _roundHighlight =
      &node.AddChild<Spotlight>("Round", Centered({}, kRoundHighlightSize), Spotlight::Shape::Round);
  // Gets no placement here, because ShowHint sizes it for the hint; the round one keeps its fixed
  // 270 by 270.
  _rectangleHighlight = &node.AddChild<Spotlight>("Rectangle", {}, Spotlight::Shape::Rectangle);
  _tooltip = &node.AddChild<Tooltip>("Tooltip", Fill());
  _handIndicator = &node.AddChild<Vaskel::HandIndicator>("Hand");
}

void TooltipManager::OnCreate() {
  GameServiceLocator::Register(*this);
  Hide();
}

void TooltipManager::ShowHint(Hint hint) {
  _tooltipPositionGetter = hint.At;
  _customHighlightPositionGetter = std::move(hint.HighlightAt);
  if (hint.DoneAction) {
    // The earlier flag has to be unsubscribed before its pointer is overwritten, or it would go on
    // hiding hints it has nothing to do with.
    ForgetDoneAction();
    _doneAction = hint.DoneAction;
    _doneAction->Subscribe(this, &TooltipManager::Hide);
  }
  if (hint.Text) {
    _tooltip->Show(*hint.Text, hint.At, hint.ShowPointer, hint.Type, hint.ButtonDismiss,
                   hint.CustomButtonTitle, hint.TargetSize);
    // A box that keeps clear of anything keeps clear of the hand too.
    if (!hint.LeaveInSight.empty()) hint.LeaveInSight.emplace_back(_handIndicator->Reach());
    _tooltip->LeaveInSight(std::move(hint.LeaveInSight), std::move(hint.RatherInSight));
  }
  // Moved from only now, since the tooltip was given the same action above.
  _currentOnContinueButtonAction = std::move(hint.ButtonDismiss);

  using enum HighlightType;
  _fullBackBlocker->GetNode().SetActive(hint.Highlight == FullBlocker);
  // A FullBlocker hint without ButtonDismiss still activates the blocker, but as a button that
  // can't be pressed.
  _fullBackBlocker->SetInteractable(_currentOnContinueButtonAction != nullptr);
  _roundHighlight->GetNode().SetActive(hint.Highlight == Round || hint.Highlight == RoundWithBlocker);
  _rectangleHighlight->GetNode()
      .SetActive(hint.Highlight == Rectangle || hint.Highlight == RectangleWithBlocker)
      .SetSize(hint.HighlightSize);
  for (Spotlight* light : {_roundHighlight, _rectangleHighlight})
    light->SetTransparent(hint.HighlightBlockerTransparent);
}

// Just one of the two getters is filled, and the other stays empty; that is how the hand is told
// which space the positions are in. The last argument lets it convert board points to canvas
// points through this manager.
void TooltipManager::ShowHand(PositionGetter handPositionGetter, bool isUI, HandState handState) {
  PositionGetter onBoard;
  PositionGetter onCanvas;
  (isUI ? onCanvas : onBoard) = std::move(handPositionGetter);
  _handIndicator->Setup(std::move(onBoard), std::move(onCanvas), handState,
                        [this](Vec3 position) { return WorldToCanvasPoint(position); });
}

// Leaves the hand and the done action as they are. Clearing the target getter also stops
// FollowTarget, which returns at once without it.
void TooltipManager::HideTooltipAndHighlight() {
  _tooltip->Hide();
  _fullBackBlocker->GetNode().SetActive(false);
  _roundHighlight->GetNode().SetActive(false);
  _rectangleHighlight->GetNode().SetActive(false);
  _tooltipPositionGetter = nullptr;
  _customHighlightPositionGetter = nullptr;
}

void TooltipManager::Hide() {
  ForgetDoneAction();
  HideTooltipAndHighlight();
  SwitchHand(false);
}

// The field is cleared as the flag is unsubscribed, so a second call does nothing and no pointer
// to a finished flag is kept.
void TooltipManager::ForgetDoneAction() {
  if (_doneAction) std::exchange(_doneAction, nullptr)->Unsubscribe(this, &TooltipManager::Hide);
}

// ShowHint assigns to the stored action, which would destroy the function while it is still
// running; the local copy keeps it alive until it returns.
void TooltipManager::OnTapAnywhere() {
  // A copy, since the action usually shows the next hint.
  if (const auto action = _currentOnContinueButtonAction) action();
}

// An empty result from the two getters means different things. From the target's it hides
// everything; from the highlight's it only falls back to the target, so with a target at (100,
// 200) the light goes to (100, 200).
void TooltipManager::FollowTarget() {
  if (!_tooltipPositionGetter) return;
  const std::optional<Vec3> target = _tooltipPositionGetter();
  if (!target) return Hide();
  const Vec3 position =
      _customHighlightPositionGetter ? _customHighlightPositionGetter().value_or(*target) : *target;
  for (Spotlight* light : {_roundHighlight, _rectangleHighlight}) light->GetNode().SetPosition(position);
}

Vec3 TooltipManager::WorldToCanvasPoint(Vec3 worldPosition) const {
  return Extentions::GetCanvasPosition(worldPosition, _3dCamera, ParentCanvas());
}

// The result is dereferenced unchecked, so this node must sit under a Canvas.
Canvas& TooltipManager::ParentCanvas() const {
  return *GetNode().GetComponentInParent<Canvas>();
}

}  // namespace Vaskel
