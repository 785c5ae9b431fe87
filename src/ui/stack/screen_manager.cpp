/*
 * Keeps the screens in a list sorted by layer, whose last entry is the one that belongs on top,
 * and brings what is shown into line with it once a frame. Showing, hiding and removing alter the
 * list or note a screen to take off, and mark the list as changed. OnLateUpdate then takes off the
 * noted screens in ApplyRemovals and lets ActivateTop switch to the new last entry. The same class
 * keeps a widget selected outside touch mode and passes the back key to the screen on top.
 */
#include "ui/stack/screen_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "ui/stack/cancel_trigger.h"
#include "ui/stack/service_locator.h"

namespace Vaskel {
namespace {

// Room reserved at the start, not a limit: a longer stack makes the vector grow.
constexpr std::size_t kQueueCapacity = 50;

bool IsActive(const Handle<Selectable>& widget) {
  return widget && widget->GetNode().IsActiveInHierarchy();
}

}  // namespace

void ScreenManager::OnCreate() {
  ServiceLocator::Register(*this, true);
  _screenQueue.reserve(kQueueCapacity);
  for (BaseScreen* screen : GetNode().GetComponentsInChildren<BaseScreen>()) Register(*screen);
  Input::Current().OnKey.Subscribe(this, &ScreenManager::OnKey);
  ShowDefault(false);
}

void ScreenManager::Register(BaseScreen& screen) {
  screen.Initialize(*this, false);
  // The node's name is the key, so of two screens with the same name the one registered later is
  // found.
  _screensList[screen.GetNode().Name()] = screen;
}

BaseScreen& ScreenManager::GetScreen(std::string_view screenName) const {
  return Find(screenName, "Show");
}

BaseScreen& ScreenManager::Find(std::string_view screenName, std::string_view operation) const {
  const auto found = _screensList.find(screenName);
  if (found != _screensList.end()) return *found->second;
  throw std::out_of_range(
      fmt::format("ScreenManager: {} failed. Screen with name '{}' does not exist.", operation, screenName));
}

BaseScreen& ScreenManager::ShowScreen(std::string_view screenName, std::any data, bool force) {
  return ShowScreen(&GetScreen(screenName), std::move(data), force);
}

BaseScreen& ScreenManager::ShowScreen(BaseScreen* screen, std::any data, bool force) {
  if (!screen) throw std::out_of_range("ScreenManager: Show(BaseScreen) failed, screen is Null.");
  const bool isLast = !_screenQueue.empty() && _screenQueue.back().screen == screen;
  // An unforced request is dropped while a change is pending or when the screen is already last.
  // The caller gets the screen back all the same, so the return value doesn't tell whether it was
  // queued.
  if (!force && (_screenQueueDirty || isLast)) return *screen;

  _screenQueue.push_back({screen, std::move(data)});
  InsertionSort(_screenQueue);
  // A screen of a lower layer waits without a change of the top: under a current Popup (100), a
  // Normal screen (0) can't show until the popup has gone. Otherwise the current screen loses its
  // touches now, ahead of the switch in the late update.
  if (!_current || screen->layerPriority >= _current->layerPriority) {
    if (_current) _current->OnDeactivated(false, false);
    _screenQueueDirty = true;
  }
  return *screen;
}

void ScreenManager::BringToTop(BaseScreen& screen) {
  if (!_screenQueue.empty() && _screenQueue.back().screen == &screen) return;
  // Erasing the old entries first keeps the screen on the stack once, and the forced show gets
  // through even while another change is pending.
  EraseEntries(screen);
  ShowScreen(&screen, {}, true);
}

bool ScreenManager::EraseEntries(const BaseScreen& screen) {
  return std::erase_if(_screenQueue, [&](const auto& entry) { return entry.screen == &screen; }) > 0;
}

void ScreenManager::ShowDefault(bool force) {
  if (defaultScreen) ShowScreen(defaultScreen.Get(), {}, force);
}

BaseScreen& ScreenManager::ShowCopy(std::string_view screenName) {
  BaseScreen& copy = GetScreen(screenName).buildCopy(GetNode());
  // The copy isn't entered in _screensList, so its name still finds the original. Being marked as
  // a copy lets its node be destroyed when it has been taken off and its hide animation ends.
  copy.Initialize(*this, true);
  copy.GetNode().SetName(fmt::format("{} ({})", screenName, copy.ID));
  return ShowScreen(&copy, true);
}

void ScreenManager::Hide() {
  if (!_screenQueueDirty && _current && _current->IsTransitioning()) return;
  _screenToKill = _current;
  _screenQueueDirty = true;
}

// The entries go at once, so that a push in the same frame isn't taken for one of them.
void ScreenManager::Remove(BaseScreen& screen) {
  if (!EraseEntries(screen)) return;
  _screensToRemove.emplace_back(screen);
  screen.OnDeactivated(false, false);
  _screenQueueDirty = true;
}

void ScreenManager::HideAll() {
  for (const ScreenNavigationData& entry : std::exchange(_screenQueue, {})) {
    // The current screen is left to ApplyRemovals, which also raises onScreenHide and clears the
    // selection for it.
    if (!entry.screen || entry.screen == _current) continue;
    entry.screen->selectedObject = nullptr;
    entry.screen->OnDeactivated(true, true);
  }
  _screenToKill = _current;
  _screenQueueDirty = true;
}

void ScreenManager::HideAllAndShow(BaseScreen& screen) {
  HideAll();
  _screenToShowInTheEnd = screen;
  // When the target is already current, it isn't taken off. The late update puts it back into the
  // empty list, and ActivateTop finds it on top and just gives it its touches again.
  if (_screenToKill == &screen) _screenToKill = nullptr;
}

void ScreenManager::HideAllAndShow(std::string_view screenName) {
  HideAllAndShow(Find(screenName, "HideAllAndShow"));
}

void ScreenManager::InsertionSort(std::vector<ScreenNavigationData>& list) {
  for (std::size_t next = 1; next < list.size(); ++next) {
    // Equal layers don't swap, so they stay in the order of their pushes. A Normal screen pushed
    // onto layers 0, 100 moves below the 100, then stops above the older 0.
    for (std::size_t i = next; i > 0 && CompareBaseScreens(list[i - 1], list[i]) > 0; --i) {
      std::swap(list[i - 1], list[i]);
    }
  }
}

// A destroyed screen sinks to the bottom, and nothing sinks past it.
int ScreenManager::CompareBaseScreens(const ScreenNavigationData& x, const ScreenNavigationData& y) {
  if (!y.screen) return 1;
  return x.screen ? x.screen->CompareTo(*y.screen) : -1;
}

void ScreenManager::Debug(std::string_view text) {
  Log::Info(fmt::format("ScreenManager: <b>{}</b>", text));
}

// The mark is cleared first, so that a change asked for by a screen's callbacks gets a pass of its own.
void ScreenManager::OnLateUpdate() {
  if (std::exchange(_screenQueueDirty, false)) {
    ApplyRemovals();
    if (_screenQueue.empty() && _screenToShowInTheEnd) {
      _screenQueue.push_back({std::exchange(_screenToShowInTheEnd, nullptr), {}});
    }
    if (!ActivateTop()) {
      // The new top is still in transition, so the mark is set again and the switch is retried in
      // the next frame.
      _screenQueueDirty = true;
      return;
    }
  }
  KeepSelection();
}

void ScreenManager::ApplyRemovals() {
  if (_screenToKill && _screenToKill == _current) {
    const auto last = std::ranges::find(_screenQueue.rbegin(), _screenQueue.rend(), _current,
                                        &ScreenNavigationData::screen);
    // Takes out the topmost entry of the screen alone. The base of a reverse iterator lies one
    // past its element, hence the extra step: for index 1, std::next points to index 0 and its
    // base is index 1.
    if (last != _screenQueue.rend()) _screenQueue.erase(std::next(last).base());
    TakeOff(*_current);
  }
  for (const Handle<BaseScreen>& screen : std::exchange(_screensToRemove, {})) {
    if (screen) TakeOff(*screen);
  }
}

void ScreenManager::TakeOff(BaseScreen& screen) {
  const bool wasCurrent = _current == &screen;
  if (wasCurrent) {
    onScreenHide.Invoke(screen);
    Selectable::Select(nullptr);
    if (screen.keepOnTopWhenHiding) _screenToKeepOnTop = screen;
  }
  screen.selectedObject = nullptr;
  screen.OnDeactivated(true, true);
  if (wasCurrent) _current = nullptr;
  if (_screenToKill == &screen) _screenToKill = nullptr;
}

bool ScreenManager::ActivateTop() {
  // A copy, because the signals and callbacks below may push screens and move the list's storage.
  const ScreenNavigationData top = _screenQueue.empty() ? ScreenNavigationData() : _screenQueue.back();
  if (_current == top.screen) {
    // What was pushed over it has been removed before it ever showed.
    if (_current) _current->SetInteractionsWhenSettled(true);
    return true;
  }
  const Handle<BaseScreen> previous = std::exchange(_current, nullptr);
  if (previous) {
    // Must be read before the selection is cleared; SelectionRoutine restores it when the screen
    // gets its touches back.
    previous->selectedObject = Selectable::Selected();
    Selectable::Select(nullptr);
  }
  if (top.screen && top.screen->IsTransitioning()) return false;

  _current = top.screen;
  if (_current) {
    _current->SetTransitionData(top.data);
    onScreenShow.Invoke(*_current);
    _current->OnActivated();
    if (previous) previous->OnDeactivated(_current->hideCurrent, false);
  }
  // Has to follow OnActivated, which puts the new screen in front of its siblings; the leaving one
  // then goes in front of it again.
  if (_screenToKeepOnTop && _screenToKeepOnTop->IsActiveAndEnabled()) {
    std::exchange(_screenToKeepOnTop, nullptr)->GetNode().SetAsLastSibling();
  }
  return true;
}

void ScreenManager::KeepSelection() {
  if (touchMode || !alwaysOnSelection || !_current || _current->IsTransitioning()) return;
  if (IsActive(Selectable::Selected())) {
    _lastSelection = Selectable::Selected();
    return;
  }
  // The last selection is reused if it is active and belongs to the current screen; otherwise the
  // screen's default takes its place, and without an active default nothing is selected.
  if (!IsActive(_lastSelection) || !_lastSelection->GetNode().IsInside(_current->GetNode())) {
    if (!IsActive(_current->defaultSelection)) return;
    _lastSelection = _current->defaultSelection;
  }
  Selectable::Select(_lastSelection.Get());
}

void ScreenManager::OnKey(Key key) {
  if (key != Key::Back) return;
  const Selectable* selected = Selectable::Selected();
  // A selected widget with a CancelTrigger uses up the key even if its handler is disabled or
  // empty.
  if (const auto* trigger = selected ? selected->GetNode().GetComponent<CancelTrigger>() : nullptr) {
    trigger->OnCancel();
    return;
  }
  if (!_current || !_current->cancelSelection) return;
  // The key reaches no further than a finger: not through a lesson's blocker or an ad.
  const TouchArea* front = TouchArea::At(_current->cancelSelection->ScreenCenter());
  if (front && front->GetNode().IsInside(_current->GetNode())) {
    _current->SelectOrInvokeButton(*_current->cancelSelection);
  }
}

}  // namespace Vaskel
