// The real window, under Xvfb, with a real pointer and keyboard.

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "app/application.h"
#include "app/scenes_handler.h"
#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "board/tray/tray.h"
#include "core/bridge/vaskel_manager.h"
#include "core/config/application_info.h"
#include "engine/content/assets.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/task/http.h"
#include "onboarding/lesson_list.h"
#include "platform/sdl/desktop_platform.h"
#include "platform/sdl/quit_signals.h"
#include "platform/storage/folder_files.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/bot/stage_player.h"
#include "playtest/look.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/level_test.h"
#include "support/scoped_variable.h"
#include "support/virtual_display.h"

namespace pluck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kPlayButton = "ViewMainMenu/PlayButton";

// The person at the desk. Each script is a task in the game, so that it can watch what its doings lead to.
class Player : public Component {
 public:
  // The game's window must already be open. Key presses go to whichever window has the focus, so
  // --sync waits until this one has it.
  explicit Player(const VirtualDisplay& display) : _display(display), _window(display.FindGameWindow()) {
    _display.Xdotool({"windowfocus", "--sync", _window});
  }

  // Ends three ads in turn: by the button, by Escape, and by the button again at another window
  // size. Each step waits for the number of endings to grow, so the next ad opens only once the
  // callback of the last one has come. The endings expected are true, false, true.
  Task<> WatchAdsAndClose() {
    co_await WaitUntil([] { return ScenesHandler::IsLoaded(ScenesHandler::Scenes::Game); });
    co_await OpenAd();
    Click("Sheet/Confirm");
    co_await WaitUntil([this] { return AdEndings.size() == 1; });

    co_await OpenAd();
    _display.Xdotool({"key", "Escape"});
    co_await WaitUntil([this] { return AdEndings.size() == 2; });

    _display.Xdotool({"windowsize", _window, "450", "600"});
    // The button's position is looked up for the current screen size, so a click before the game
    // has taken in the new size could miss.
    co_await WaitUntil([] { return Screen::Size() == Vec2(450, 600); });
    co_await OpenAd();
    Click("Sheet/Confirm");
    co_await WaitUntil([this] { return AdEndings.size() == 3; });
    _display.CloseWindow(_window);
  }

  // The second level, cut down to a dozen cubes.
  Task<> WinALevelAndClose() {
    using namespace Vaskel;
    co_await WaitUntil([] { return SettledScreen() == "ViewMainMenu" && FindButton(kPlayButton); });
    ShrinkLevels(Get<GameConfiguration>(), 1);
    Click(kPlayButton);
    // The fixture saves level index 1, which is level number 2. A number above 2 therefore means
    // that this level was won.
    const auto isWon = [] { return Get<PlayerData>().GetLevelNumber() > 2; };
    while (!isWon()) {
      // No cube is clicked while the player can't act or no cube can be reached. The loop then
      // just waits 0.3 seconds and looks again.
      if (const std::optional<Vec2> cube = StagePlayer::CanAct() ? ChooseCube() : std::nullopt) {
        const int left = Get<ShapeDisplayer>().CubesLeft();
        ClickAt(*cube);
        // Waiting for the count to drop before the next click makes each click count for a cube. A
        // click that collects nothing leaves the script here until GiveUpAfter ends the game.
        co_await WaitUntil([left] { return Get<ShapeDisplayer>().CubesLeft() < left; });
        ++CubesClicked;
      }
      co_await DelayUnscaled(0.3s);
    }
    _display.CloseWindow(_window);
  }

  // Subscribes before it sends anything, so that no event is missed, and turns the keyboard on so
  // that text arrives. It then drags with the left button, types, and ends the game by a signal.
  Task<> DragTypeAndInterrupt() {
    Input& input = Input::Current();
    input.OnFingerUp.Subscribe(this, [this](const Finger& finger) { Lifted.push_back(finger); });
    input.OnText.Subscribe(this, [this](const std::string& text) { Typed += text; });
    input.OnKey.Subscribe(this, [this](Key key) { Keys.push_back(key); });
    Ports::Current().Device.ShowKeyboard(true);
    co_await NextFrame();

    // The right button is clicked first, and must not show up in Lifted. Only the left press that
    // follows starts a finger, at 50,100 from the window's top left corner.
    _display.Xdotool({"mousemove", "--window", _window, "50", "100", "click", "3", "mousedown", "1"});
    _display.Xdotool({"mousemove", "--window", _window, "250", "400", "mouseup", "1"});
    _display.Xdotool({"key", "h", "i", "BackSpace", "Return", "Escape"});
    // Only BackSpace, Return and Escape are expected in Keys; "h" and "i" arrive as text. Escape
    // is sent last, so by the third key the drag and the text have been delivered too.
    co_await WaitUntil([this] { return Keys.size() == 3; });
    std::raise(SIGINT);
  }

  // Frames stop while the window is away, so a thread must bring it back.
  Task<> MinimizeForASecond() {
    // Frames stop only when the engine isn't to run in the background, so the window must not be
    // taken away before that is so.
    co_await WaitWhile([] { return Engine::Current().RunInBackground; });
    _display.Xdotool({"windowunmap", "--sync", _window});
    const std::int64_t before = Time::Frame();
    _restorer = std::jthread([this] {
      std::this_thread::sleep_for(1s);
      // Set before the window is asked back, so that the first frame after the return can already
      // see it. Set afterwards, further frames could slip into the count.
      _restoring = true;
      _display.Xdotool({"windowmap", _window});
    });
    co_await WaitUntil([this] { return _restoring.load(); });
    FramesWhileAway = Time::Frame() - before;
    std::raise(SIGTERM);
  }

  // Another program's window takes the keyboard for a second.
  Task<> LoseTheFocusForASecond() {
    co_await WaitWhile([] { return Engine::Current().RunInBackground; });
    // The child is run by env, so the first word sets DISPLAY for it alone.
    ChildProcess other({"DISPLAY=" + _display.Name(), "xmessage", "-name", "other", "elsewhere"});
    const std::string otherWindow = _display.Xdotool({"search", "--sync", "--classname", "other"});
    // The search prints one window id to a line, and only the first is used. Without a line break,
    // find gives npos and substr keeps the whole text.
    _display.Xdotool({"windowfocus", "--sync", otherWindow.substr(0, otherWindow.find('\n'))});
    const std::int64_t before = Time::Frame();
    _restorer = std::jthread([this] {
      std::this_thread::sleep_for(1s);
      _restoring = true;
      _display.Xdotool({"windowfocus", "--sync", _window});
    });
    co_await WaitUntil([this] { return _restoring.load(); });
    FramesWhileAway = Time::Frame() - before;
    const std::int64_t back = Time::Frame();
    // Shows that frames flow again after the return. The test asks for more than 5 in this half
    // second, which is a rate of more than 10 a second.
    co_await DelayUnscaled(0.5s);
    FramesOnReturn = Time::Frame() - back;
    std::raise(SIGTERM);
  }

  // Addresses that aren't the game's own page are refused before the browser is asked.
  Task<> OpenThePrivacyPage(std::filesystem::path opened) {
    co_await WaitUntil(
        [] { return SettledScreen() == "ViewMainMenu" && FindButton("ViewMainMenu/OnOptionsClick"); });
    // The refused addresses cover a file elsewhere, a path that climbs out of the content folder,
    // a file within that folder which isn't the page, and a scheme other than file.
    const std::string content = FileUrl(Assets::Current().Folders.Content);
    for (const std::string& refused : {std::string("file:///etc/passwd"), content + "/../../secret.html",
                                       content + "/config/game.json", std::string("javascript:alert(1)")})
      Ports::Current().Device.OpenUrl(refused);
    Click("ViewMainMenu/OnOptionsClick");
    co_await WaitUntil([] { return FindButton("PopupOptions/OnPrivacyPolicyPress").has_value(); });
    Click("PopupOptions/OnPrivacyPolicyPress");
    co_await WaitUntil([opened] { return std::filesystem::exists(opened); });
    // The shell creates the file before echo writes to it, so its existence alone doesn't mean
    // that the address is there. The pause also leaves time for a refused address to turn up.
    co_await DelayUnscaled(0.5s);
    _display.CloseWindow(_window);
  }

  // Runs beside the script. If the script hangs, this records a failure and asks the engine to
  // quit, so that Play returns instead of blocking the whole test run.
  Task<> GiveUpAfter(Seconds time) {
    co_await DelayUnscaled(time);
    ADD_FAILURE() << "The script did not reach its end";
    Engine::Current().QuitRequested = true;
  }

  // The scripts fill these in and the tests read them after Play. The frame counts start at -1,
  // which fails the expectations on them if a script never gets as far as counting.
  std::vector<bool> AdEndings;
  std::vector<Finger> Lifted;
  std::vector<Key> Keys;
  std::string Typed;
  int CubesClicked = 0;
  std::int64_t FramesWhileAway = -1;
  std::int64_t FramesOnReturn = -1;

 private:
  // Leaves a mark in the settings, which QuitHookWasSaved later looks for on disk.
  void OnApplicationQuit() override { Ports::Current().Settings.Set("quit hook", 1); }

  // The pause gives the sheet time to appear before a script clicks it or presses Escape. The
  // callback adds one entry for each ad that ends.
  Task<> OpenAd() {
    Vaskel::VaskelManager::PlayRewarded({this, [this](bool completed) { AdEndings.push_back(completed); }});
    co_await DelayUnscaled(0.4s);
  }

  // Of the kind that is nearest to a trio, counting those in the tray first.
  static std::optional<Vec2> ChooseCube() {
    std::vector<SeenCube> cubes = SeenCubes();
    // Cubes without a screen position can't be clicked. They are dropped before the counting, so
    // they add nothing to their kind either.
    std::erase_if(cubes, [](const SeenCube& cube) { return !cube.At; });
    std::map<std::string, int> worth;
    for (const SeenCube& cube : cubes) worth[cube.Kind] += 2;
    // A cube in the tray weighs 3 and one on the board 2. With two in the tray and one on the
    // board a kind is worth 8, with one and two it is worth 7, and with three on the board only 6.
    for (const auto& cube : Vaskel::Get<Vaskel::Tray>().GetCubes()) worth[KindOf(*cube)] += 3;
    const auto best =
        std::ranges::max_element(cubes, {}, [&](const SeenCube& cube) { return worth[cube.Kind]; });
    // With no cube to click, max_element returns the end, which must not be dereferenced.
    return best == cubes.end() ? std::nullopt : best->At;
  }

  // Throws when the button isn't there, so scripts wait for it, or for the sheet that holds it,
  // first.
  void Click(std::string_view path) const { ClickAt(FindButton(path).value().Position); }

  void ClickAt(Vec2Int at) const {
    _display.Xdotool(
        {"mousemove", "--window", _window, std::to_string(at.x), std::to_string(at.y), "click", "1"});
  }

  const VirtualDisplay& _display;
  std::string _window;
  // Written by the restoring thread and read by the script on the game's thread.
  std::atomic<bool> _restoring = false;
  // Declared last, so it is destroyed first. Its destructor joins the thread, which still uses the
  // fields above.
  std::jthread _restorer;
};

// Starts the game on a virtual display with a data folder of its own. Play returns once the game
// has quit, but leaves the application alive so that the player's records can be read.
class WindowTest : public testing::Test {
 protected:
  // Runs the whole game in the window until the script has ended it.
  Player& Play(const std::function<Task<>(Player&)>& script) {
    // Must come before the script starts, since some scripts end the game by raising a signal.
    QuitSignals::Catch();
    _platform.emplace(ShippedAssets(), _data.Path(),
                      WindowOptions{std::string(Vaskel::kApplicationIdentifier), Vec2Int(360, 640)});
    Engine& engine =
        _application.emplace(ShippedAssets()).Launch(_platform->Connect(), _platform->ScreenSize());
    // The player lives in the application's world. The reference that Play returns is valid only
    // until QuitHookWasSaved destroys the application.
    auto& player = World::Current().Root().AddChild<Player>("Player", {}, _display);
    player.GiveUpAfter(60s);
    script(player);
    EXPECT_TRUE(_platform->Run(engine));
    return player;
  }

  // Destroys the game and then opens the folder afresh, so that only what reached the disk counts.
  // The application goes before the platform whose ports it uses. Call this after the last look at
  // the player.
  bool QuitHookWasSaved() {
    _application.reset();
    _platform.reset();
    return DataFolder(_data.Path()).Settings.Has("quit hook");
  }

  // The order of the fields matters. The display must run before its name goes into DISPLAY, and
  // the variables must be set before Play creates the platform. On the way out the application and
  // platform go first, while the display and data folder still exist.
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

TEST_F(WindowTest, ALevelIsWonWithThePointer) {
  {
    // The block closes this DataFolder before Play opens the same folder.
    DataFolder saved(_data.Path());
    saved.Settings.Set("LEVEL_INDEX", 1);
    for (const std::string& lesson : Vaskel::LessonList().Keys()) saved.Settings.Set(lesson, 1);
    ASSERT_TRUE(saved.Settings.Commit());
  }
  // The level has twelve cubes and each takes one click.
  EXPECT_EQ(Play(&Player::WinALevelAndClose).CubesClicked, 12);
  EXPECT_TRUE(QuitHookWasSaved());
  EXPECT_EQ(DataFolder(_data.Path()).Settings.GetInt("LEVEL_INDEX"), 2);
}

// The browser is a stand-in that notes the address that it was given.
TEST_F(WindowTest, ThePrivacyButtonOpensTheShippedPageInTheBrowser) {
  const TemporaryFolder programs;
  const std::filesystem::path opened = programs.Path() / "opened";
  // The script appends, so every address it is given adds a line. A refused address that got
  // through would stay visible.
  ASSERT_TRUE(FolderFiles(programs.Path())
                  .Write("xdg-open", "#!/bin/sh\necho \"$1\" >> '" + opened.string() + "'\n"));
  std::filesystem::permissions(programs.Path() / "xdg-open", std::filesystem::perms::owner_all);
  // The folder comes first, so its xdg-open is found before an installed one. The rest of PATH
  // stays, as xdotool and others are still needed.
  const ScopedVariable path("PATH", programs.Path().string() + ":" + std::getenv("PATH"));
  {
    DataFolder saved(_data.Path());
    saved.Settings.Set("LEVEL_INDEX", 1);
    for (const std::string& lesson : Vaskel::LessonList().Keys()) saved.Settings.Set(lesson, 1);
    ASSERT_TRUE(saved.Settings.Commit());
  }
  Play([&](Player& player) { return player.OpenThePrivacyPage(opened); });
  // Compares the whole file: exactly one address, once.
  EXPECT_EQ(FolderFiles(programs.Path()).Read("opened"),
            FileUrl(ShippedAssets().Folders.Content / "privacy.html") + "\n");
}

TEST_F(WindowTest, TheLeftButtonIsAFingerKeysArriveAndSigintRunsTheQuitHooks) {
  const Player& player = Play(&Player::DragTypeAndInterrupt);
  ASSERT_EQ(player.Lifted.size(), 1);
  // The game counts y from the bottom and xdotool from the top. In a window 640 high, 100 becomes
  // 540 and 400 becomes 240.
  EXPECT_LT(glm::distance(player.Lifted[0].StartPosition, Vec2(50, 540)), 1);
  EXPECT_LT(glm::distance(player.Lifted[0].Position, Vec2(250, 240)), 1);
  EXPECT_EQ(player.Typed, "hi");
  EXPECT_THAT(player.Keys, ElementsAre(Key::Backspace, Key::Enter, Key::Back));
  EXPECT_TRUE(QuitHookWasSaved());
}

TEST_F(WindowTest, TheGameRestsWhileMinimizedAndSigtermRunsTheQuitHooks) {
  // At least one frame must run for the script to see the flag, and one or two more may fall
  // around the moment of hiding or return. A game that kept running for the whole second would
  // count far more.
  EXPECT_THAT(Play(&Player::MinimizeForASecond).FramesWhileAway, testing::AnyOf(1, 2, 3));
  EXPECT_TRUE(QuitHookWasSaved());
}

TEST_F(WindowTest, TheGameRestsWhileAnotherWindowHasTheFocus) {
  const Player& player = Play(&Player::LoseTheFocusForASecond);
  EXPECT_THAT(player.FramesWhileAway, testing::AnyOf(1, 2, 3));
  EXPECT_GT(player.FramesOnReturn, 5);
}

}  // namespace
}  // namespace pluck
