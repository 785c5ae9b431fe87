// The real window, under Xvfb, with a real pointer and keyboard.

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "app/application.h"
#include "app/scenes_handler.h"
#include "core/bridge/vaskel_manager.h"
#include "core/config/application_info.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "platform/sdl/desktop_platform.h"
#include "platform/sdl/quit_signals.h"
#include "playtest/buttons.h"
#include "support/engine_test.h"
#include "support/virtual_display.h"

namespace pluck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Sets a variable of this process's environment for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : _name(name) {
    if (const char* before = std::getenv(name)) _before = before;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }

 private:
  const char* _name;
  std::optional<std::string> _before;
};

// The person at the desk. Each script is a task in the game, so that it can watch what its doings lead to.
class Player : public Component {
 public:
  explicit Player(const VirtualDisplay& display) : _display(display), _window(display.FindGameWindow()) {
    _display.Xdotool({"windowfocus", "--sync", _window});
  }

  Task<> WatchAdsAndClose() {
    co_await WaitUntil([] { return ScenesHandler::IsLoaded(ScenesHandler::Scenes::Game); });
    co_await OpenAd();
    Click("Sheet/Confirm");
    co_await WaitUntil([this] { return AdEndings.size() == 1; });

    co_await OpenAd();
    _display.Xdotool({"key", "Escape"});
    co_await WaitUntil([this] { return AdEndings.size() == 2; });

    _display.Xdotool({"windowsize", _window, "450", "600"});
    co_await WaitUntil([] { return Screen::Size() == Vec2(450, 600); });
    co_await OpenAd();
    Click("Sheet/Confirm");
    co_await WaitUntil([this] { return AdEndings.size() == 3; });
    _display.CloseWindow(_window);
  }

  Task<> DragTypeAndInterrupt() {
    Input& input = Input::Current();
    input.OnFingerUp.Subscribe(this, [this](const Finger& finger) { Lifted.push_back(finger); });
    input.OnText.Subscribe(this, [this](const std::string& text) { Typed += text; });
    input.OnKey.Subscribe(this, [this](Key key) { Keys.push_back(key); });
    Ports::Current().Device.ShowKeyboard(true);
    co_await NextFrame();

    _display.Xdotool({"mousemove", "--window", _window, "50", "100", "click", "3", "mousedown", "1"});
    _display.Xdotool({"mousemove", "--window", _window, "250", "400", "mouseup", "1"});
    _display.Xdotool({"key", "h", "i", "BackSpace", "Return", "Escape"});
    co_await WaitUntil([this] { return Keys.size() == 3; });
    std::raise(SIGINT);
  }

  // Frames stop while the window is away, so a thread must bring it back.
  Task<> MinimizeForASecond() {
    co_await WaitWhile([] { return Engine::Current().RunInBackground; });
    _display.Xdotool({"windowunmap", "--sync", _window});
    const std::int64_t before = Time::Frame();
    _restorer = std::jthread([this] {
      std::this_thread::sleep_for(1s);
      _restoring = true;
      _display.Xdotool({"windowmap", _window});
    });
    co_await WaitUntil([this] { return _restoring.load(); });
    FramesWhileAway = Time::Frame() - before;
    std::raise(SIGTERM);
  }

  Task<> GiveUpAfter(Seconds time) {
    co_await DelayUnscaled(time);
    ADD_FAILURE() << "The script did not reach its end";
    Engine::Current().QuitRequested = true;
  }

  std::vector<bool> AdEndings;
  std::vector<Finger> Lifted;
  std::vector<Key> Keys;
  std::string Typed;
  std::int64_t FramesWhileAway = -1;

 private:
  void OnApplicationQuit() override { Ports::Current().Settings.Set("quit hook", 1); }

  Task<> OpenAd() {
    Vaskel::VaskelManager::PlayRewarded({this, [this](bool completed) { AdEndings.push_back(completed); }});
    co_await DelayUnscaled(0.4s);
  }

  void Click(std::string_view path) const {
    const Vec2Int at = FindButton(path).value().Position;
    _display.Xdotool(
        {"mousemove", "--window", _window, std::to_string(at.x), std::to_string(at.y), "click", "1"});
  }

  const VirtualDisplay& _display;
  std::string _window;
  std::atomic<bool> _restoring = false;
  std::jthread _restorer;
};

class WindowTest : public testing::Test {
 protected:
  // Runs the whole game in the window until the script has ended it.
  Player& Play(Task<> (Player::*script)()) {
    QuitSignals::Catch();
    _platform.emplace(ShippedAssets(), _data.Path(),
                      WindowOptions{std::string(Vaskel::kApplicationIdentifier), Vec2Int(360, 640)});
    Engine& engine =
        _application.emplace(ShippedAssets()).Launch(_platform->Connect(), _platform->ScreenSize());
    auto& player = World::Current().Root().AddChild<Player>("Player", {}, _display);
    player.GiveUpAfter(60s);
    (player.*script)();
    EXPECT_TRUE(_platform->Run(engine));
    return player;
  }

  bool QuitHookWasSaved() {
    _application.reset();
    _platform.reset();
    return DataFolder(_data.Path()).Settings.Has("quit hook");
  }

  VirtualDisplay _display;
  ScopedVariable _displayName{"DISPLAY", _display.Name()};
  ScopedVariable _video{"SDL_VIDEODRIVER", "x11"};
  ScopedVariable _audio{"SDL_AUDIODRIVER", "dummy"};
  TemporaryFolder _data;
  std::optional<DesktopPlatform> _platform;
  std::optional<Application> _application;
};

TEST_F(WindowTest, ThePointerPressesButtonsAtAnySizeAndClosingRunsTheQuitHooks) {
  EXPECT_THAT(Play(&Player::WatchAdsAndClose).AdEndings, ElementsAre(true, false, true));
  EXPECT_TRUE(QuitHookWasSaved());
  EXPECT_THAT(FolderFiles(_data.Path()).Read("stand_ins.log").value_or(""), HasSubstr("plugin ShowRewarded"));
}

TEST_F(WindowTest, TheLeftButtonIsAFingerKeysArriveAndSigintRunsTheQuitHooks) {
  const Player& player = Play(&Player::DragTypeAndInterrupt);
  ASSERT_EQ(player.Lifted.size(), 1);
  EXPECT_LT(glm::distance(player.Lifted[0].StartPosition, Vec2(50, 540)), 1);
  EXPECT_LT(glm::distance(player.Lifted[0].Position, Vec2(250, 240)), 1);
  EXPECT_EQ(player.Typed, "hi");
  EXPECT_THAT(player.Keys, ElementsAre(Key::Backspace, Key::Enter, Key::Back));
  EXPECT_TRUE(QuitHookWasSaved());
}

TEST_F(WindowTest, TheGameRestsWhileMinimizedAndSigtermRunsTheQuitHooks) {
  EXPECT_THAT(Play(&Player::MinimizeForASecond).FramesWhileAway, testing::AnyOf(1, 2, 3));
  EXPECT_TRUE(QuitHookWasSaved());
}

}  // namespace
}  // namespace pluck
