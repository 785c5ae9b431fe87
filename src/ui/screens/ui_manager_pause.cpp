// The level's pause under the screens: the rule is in ui_manager.h.
#include <algorithm>

#include "core/state/state_machine.h"
#include "engine/engine.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

// An opener may have closed the screen in its set-up.
void UIManager::OnScreenShown(BaseMenuScreen& screen) {
  const StateMachine& states = *_stateMachine;
  if (!screen.IsOpen() || screen.Role == ScreenRole::Root) return;
  if (!screen.IsOverPlay() && !states.IsIn(states.StartingReset)) return;
  if (std::ranges::find(_pauseHolders, &screen) == _pauseHolders.end()) _pauseHolders.emplace_back(&screen);
  KeepPaused();
}

void UIManager::OnScreenClosed(BaseMenuScreen& screen, bool isDismissed) {
  const auto holder = std::ranges::find(_pauseHolders, &screen);
  if (holder == _pauseHolders.end()) return;
  _pauseHolders.erase(holder);
  if (!isDismissed && _pauseHolders.empty()) ResumeUnlessHeld();
}

void UIManager::OnCoveredChanged() {
  if (Engine::Current().IsCovered()) {
    KeepPaused();
  } else if (_pauseHolders.empty()) {
    ResumeUnlessHeld();
  }
}

bool UIManager::IsPauseHeld() {
  std::erase_if(_pauseHolders, [](const Handle<BaseMenuScreen>& holder) { return !holder; });
  return !_pauseHolders.empty() || Engine::Current().IsCovered();
}

void UIManager::KeepPaused() {
  if (IsPauseHeld() && _stateMachine->IsStayingIn(_stateMachine->ActivePlay))
    _pausing = _stateMachine->GoToState(_stateMachine->Pause);
}

// A pause that is still on its way would otherwise outlast the screen that asked for it.
Task<> UIManager::ResumeUnlessHeld() {
  if (_pausing.IsRunning()) co_await _pausing;
  if (!IsPauseHeld() && _stateMachine->IsStayingIn(_stateMachine->Pause))
    _stateMachine->GoToState(_stateMachine->StartingContinue);
}

}  // namespace Vaskel
