// Opens and finds screens by their class, shows the right one for each event of the game, and holds the
// level's pause under them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/type_name.h"
#include "ui/screens/base_menu_screen.h"

namespace Vaskel {

class GameStateEventSO;

struct ShowOptions {
  // Runs as the screen closes.
  std::function<void(HideResult)> OnHide;
  // This state is held until the screen has opened, or, for an awaited screen, closed.
  GameStateEventSO* StateLock = nullptr;
  // Closes the top screen first.
  bool HideCurrent = false;
};

//   UIManager::ShowScreen<PopupOutOfTime>([](PopupOutOfTime& popup) { popup.Setup(); });
//   const auto answer = co_await UIManager::ShowScreenWithResponse<PopupRateApp, RateAppResponse>();
//
// Screens open in the order in which they were asked for, one a frame, from the next frame on. A screen
// stands on the stack once: opening it again brings it to the top.
//
// The level's pause is held here, and nowhere else:
// - Every screen but the two roots that opens over a level being played, paused or on its way back to
//   play, or as a level starts, holds the pause from the end of its opening until it closes. The level is
//   paused while any screen holds it, and paused again whenever play begins meanwhile.
// - When the last of them closes, after its hidden callbacks, the level resumes, unless another state has
//   been asked for by then (a continue, a restart, the way home, the end of the level), or the screen was
//   dismissed (`BaseMenuScreen::Dismiss`, by a root, or as another screen replaces it), which leaves the
//   level paused for the screen that comes next. A close that leads elsewhere asks for its state first.
// - A sheet of the device's own holds the pause in the same way while it covers the game.
class UIManager : public Component {
 public:
  static constexpr const char* LOCK_SCREEN = "screen";

  explicit UIManager(Node& onTopCanvas) : _onTopCanvas(&onTopCanvas) {}

  // Shown or not. Throws for a class that app/game_screens.cpp doesn't list.
  template <class T>
  static T& GetScreen() {
    return dynamic_cast<T&>(Find(TypeName<T>()));
  }

  // Ends when the screen has been pushed. `onShow` runs when it opens, usually a frame later.
  template <class T>
  static Task<> ShowScreen(std::function<void(T&)> onShow = {}, ShowOptions options = {}) {
    return Open(TypeName<T>(), Untyped(std::move(onShow)), std::move(options));
  }

  // Ends when the screen has closed. The result is empty when it set none, or was dismissed before it could.
  template <class T, class TR = IHideResult>
  static Task<std::shared_ptr<TR>> ShowScreenWithResponse(std::function<void(T&)> onShow = {},
                                                          ShowOptions options = {}) {
    const HideResult result =
        co_await OpenAndAwait(TypeName<T>(), Untyped(std::move(onShow)), std::move(options));
    if (result && !dynamic_cast<TR*>(result.get())) throw std::bad_cast();
    co_return std::static_pointer_cast<TR>(result);
  }

  // The layer above every screen, where rewards fly.
  Node& OnTopCanvas() const { return *_onTopCanvas; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend class BaseMenuScreen;
  using ShowCallback = std::function<void(BaseMenuScreen&)>;

  template <class T>
  static ShowCallback Untyped(std::function<void(T&)> onShow) {
    if (!onShow) return {};
    return [onShow = std::move(onShow)](BaseMenuScreen& screen) { onShow(static_cast<T&>(screen)); };
  }

  static BaseMenuScreen& Find(std::string_view name);
  static Task<> Open(std::string name, ShowCallback onShow, ShowOptions options);
  static Task<> OpenAfter(Task<> earlier, std::string name, ShowCallback onShow, ShowOptions options);
  static Task<HideResult> OpenAndAwait(std::string name, ShowCallback onShow, ShowOptions options);
  static void Push(BaseMenuScreen& screen, ShowCallback onShow, std::function<void(HideResult)> onHide);
  static Task<> Activate(BaseMenuScreen& screen, GameStateEventSO* stateLock);

  // The game's events, in ui_manager_routing.cpp.
  void MENU_OnTrigger_BEGIN();
  void STARTING_RESET_OnTrigger_PREPARE(GameStateEventSO& state);
  void OnTrayFull();
  void OnTimeFinished();
  void GAME_ENDED_OnTrigger_BEGIN(GameStateEventSO& endedState);
  void RunWinFlow();

  // The level's pause, in ui_manager_pause.cpp. A screen reports the end of its opening, and its close.
  void OnScreenShown(BaseMenuScreen& screen);
  void OnScreenClosed(BaseMenuScreen& screen, bool isDismissed);
  void OnCoveredChanged();
  bool IsPauseHeld();
  void KeepPaused();
  Task<> ResumeUnlessHeld();

  Node* _onTopCanvas;
  StateMachine* _stateMachine = nullptr;
  SoundManager* _soundManager = nullptr;
  std::vector<Handle<BaseMenuScreen>> _pauseHolders;
  Task<> _pausing;
};

}  // namespace Vaskel
