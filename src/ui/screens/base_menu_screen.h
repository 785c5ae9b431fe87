// Base of every view and popup: how one opens, comes to the top and closes. See docs/screens.md.
#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "ui/screens/hide_result.h"

namespace pluck {
class Button;
}

namespace Vaskel {

class BaseScreen;
class GameManager;
class GameStateEventSO;
class LevelManager;
class PlayerData;
class SoundManager;
class StateMachine;
class UIManager;

// What a screen's opening does to the screens that are open already.
enum class ScreenRole {
  // Nothing: they wait below it.
  Overlay,
  // Closes any other tab. The bottom menu stands in front of it.
  Tab,
  // Closes all of them: the home view and the game view. The bottom menu stands in front of it too.
  Root,
};

class BaseMenuScreen : public Component {
 public:
  using IHideResult = Vaskel::IHideResult;
  using HandledResult = Vaskel::HandledResult;

  // From its push until it closes, also while another screen covers or hides it.
  bool IsOpen() const { return _phase != OpenPhase::Closed; }
  BaseScreen& GetBaseScreen() const;

  // Closes this screen, wherever it stands on the stack. On a closed screen it does nothing.
  virtual void TriggerHide();
  Task<> HideScreenLater(Seconds delay);
  // Closes it on behalf of the screen that replaces it: through TriggerHide, but without a sound, without
  // resuming the level, and even if TriggerHide refuses. UIManager says who holds the level's pause.
  void Dismiss();

  ScreenRole Role = ScreenRole::Overlay;

  // What a lesson's box leaves in sight on it, whatever the lesson speaks of: all of a popup's frame.
  const std::vector<Handle<const Node>>& Frame() const { return _frame; }

  // Each opening replaces these two with the opener's.
  Signal<BaseMenuScreen&> OnShowCallbacks;
  Signal<HideResult> OnHiddenCallbacks;
  // Last in the opening; each time it comes to the top; when another screen is opened over it.
  Signal<> OnShowedCallbacks, OnActivatedCallbacks, OnDeactivatedCallbacks;

 protected:
  // Overrides of all these call the base first.
  void OnCreate() override;
  void OnStart() override;
  // The show animation begins.
  virtual void OnBaseScreenInitialShow(BaseScreen& screen);
  // The hide animation has ended, whether the screen closed or is only hidden below another.
  virtual void OnBaseScreenHidden(BaseScreen& /*screen*/) {}
  // Empties Result and runs the opener's show callback.
  virtual void OnShowScreen();
  virtual void OnActivateOnTop();
  virtual void OnDeactivated();
  // Once for each close of a screen that was shown, however it came about, after the hidden callbacks.
  virtual void OnClosed() {}

  // For OnBuild: the back key presses this button.
  void SetBackButton(Button& button) const;
  bool IsBeingDismissed() const { return _isBeingDismissed; }
  // A level is played, paused, or on its way back to play, as when the popup below this one has just closed.
  bool IsOverPlay() const;
  bool IsPlay(const GameStateEventSO* state) const;

  // What the top bar shows while this screen is on top.
  bool _needsCoinsBar = false, _canAddCoins = true;
  bool _needsLivesBar = false, _canAddLives = true;
  // No lesson begins while this screen is on top.
  bool _pauseTutorial = false;
  std::vector<Handle<const Node>> _frame;
  bool _showInterstitialAtStart = false;

  // Set from OnStart on, which comes before the first OnShowScreen.
  UIManager* _uiManager = nullptr;
  GameManager* _gameManager = nullptr;
  LevelManager* _levelManager = nullptr;
  PlayerData* _playerData = nullptr;
  StateMachine* _stateMachine = nullptr;
  SoundManager* _soundManager = nullptr;

  HideResult Result;

 private:
  friend class UIManager;
  enum class OpenPhase { Closed, Pushed, Shown };

  OpenPhase _phase = OpenPhase::Closed;
  // Tells an opening that a later one has taken its place.
  int _openings = 0;
  bool _isBeingDismissed = false;
};

}  // namespace Vaskel
