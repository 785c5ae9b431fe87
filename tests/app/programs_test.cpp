// The two programs, started as a player or a script would start them.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "platform/sdl/message_box.h"
#include "platform/storage/folder_files.h"
#include "support/engine_test.h"
#include "support/eventually.h"
#include "support/virtual_display.h"

namespace pluck {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

class ProgramsSlowTest : public testing::Test {
 protected:
  // The game with no display, but for what `environment` gives it.
  static ChildProcess Game(const Words& environment, const Words& arguments,
                           const fs::path& program = BuiltProgram("pluck")) {
    // The list has the form that the env utility takes: variables to unset, then assignments, then
    // the program with its arguments. The displays of the machine that runs the tests are removed
    // first, so a game sees one only if the test names it.
    Words command = {
        "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"};
    // These come after the defaults, so the later assignment wins: SDL_AUDIODRIVER=absent replaces
    // the dummy driver.
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return ChildProcess(command);
  }

  // A refusal is exit code 1 and exactly one line of errors that holds the reason. A stray warning
  // from a library would add a second line and fail here.
  static void ExpectRefusal(ChildProcess&& program, const std::string& reason) {
    EXPECT_EQ(program.Wait(), 1) << reason;
    const std::string errors = program.Errors();
    EXPECT_THAT(errors, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  }

  // Where a window can open, the reason is shown in a box too, which the program waits on.
  static void ExpectRefusalInABox(const VirtualDisplay& display, ChildProcess&& program,
                                  const std::string& reason) {
    const std::string box = display.FindWindowTitled(kMessageBoxTitle);
    // The errors are read while the box is still open, so the reason has to be printed before the
    // player closes it.
    EXPECT_THAT(program.Errors(), HasSubstr(reason));
    display.CloseWindow(box);
    ExpectRefusal(std::move(program), reason);
  }

  // The log file in the data folder is the sign that the game is up. A log left by an earlier run
  // in the same folder would give a false yes.
  static bool HasStarted(const fs::path& data) {
    return Eventually([&] { return fs::exists(data / "stand_ins.log"); });
  }

  // Has to stay above _data, which is built from it, since members are initialised in the order of
  // their declaration. The data folder itself is not created here, and a test below checks that a
  // refused start doesn't create it.
  TemporaryFolder _scratch;
  const std::string _data = _scratch.Path() / "data";
};

TEST_F(ProgramsSlowTest, WithoutADisplayOrGles3TheGameSaysSoInOneLine) {
  const VirtualDisplay display;
  // The first two have no display to show a box on, so they are checked by their output alone. The
  // third has a display but too old a GLES version, so it opens a box.
  ExpectRefusal(Game({}, {"--data-dir", _data}), "no display");
  ExpectRefusal(Game({"DISPLAY=:65000"}, {"--data-dir", _data}), "Cannot open the display");
  ExpectRefusalInABox(
      display, Game({"DISPLAY=" + display.Name(), "MESA_GLES_VERSION_OVERRIDE=2.0"}, {"--data-dir", _data}),
      "OpenGL ES 3");
}

TEST_F(ProgramsSlowTest, MissingOrFaultyContentIsNamedBeforeTheSavedDataIsTouched) {
  const fs::path content = _scratch.Path() / "content";
  const auto expectBothRefuse = [&](const std::string& reason) {
    for (const char* program : {"pluck", "pluck-playtest"}) {
      // No display is given either, so naming the content shows that it is checked before the
      // display.
      ExpectRefusal(Game({}, {"--data-dir", _data, "--content", content}, BuiltProgram(program)), reason);
    }
    EXPECT_FALSE(fs::exists(_data));
  };
  // The content folder doesn't exist yet at this point.
  expectBothRefuse("content is missing");
  for (const char* file : {"languages.json", "settings.json", "stand_in_prices.json"}) {
    // Overwriting puts back the file that the previous round broke, so just one file is faulty at
    // a time.
    fs::copy(ShippedContentFolder(), content,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // A bare number is valid JSON, so the refusal is about what the file holds and not about its
    // syntax.
    FolderFiles(content).Write(file, "7");
    expectBothRefuse(file);
  }
}

TEST_F(ProgramsSlowTest, TheGameRunsWithoutSoundSavesInTheUsersFolderAndRefusesASecondCopy) {
  const VirtualDisplay display;
  const Words environment = {"DISPLAY=" + display.Name(), "XDG_DATA_HOME=" + _data, "SDL_AUDIODRIVER=absent"};
  ChildProcess first = Game(environment, {"--size", "270x480"});
  // The second copy may start only once the first one is up, or the two could race for the data
  // folder.
  ASSERT_TRUE(HasStarted(fs::path(_data) / "corvessa.vaskel.pluck")) << first.Errors();
  EXPECT_THAT(display.Xdotool({"getwindowgeometry", display.FindGameWindow()}), HasSubstr("270x480"));

  // Runs in the same environment, and so on the same data folder.
  ExpectRefusalInABox(display, Game(environment, {}), "already running");
  first.Signal(SIGTERM);
  // A termination signal is a normal end with exit code 0, and the lack of sound is only reported.
  EXPECT_EQ(first.Wait(), 0) << first.Errors();
  EXPECT_THAT(first.Errors(), HasSubstr("no sound"));
}

// The display is 1000x1000, and the window leaves a tenth of its height to the title bar.
TEST_F(ProgramsSlowTest, AWindowLargerThanTheDisplayIsMadeSmallerInItsOwnShapeAndSaysSo) {
  const VirtualDisplay display;
  // The room is 1000 wide and 900 high. For 2000x1000 the width decides: 1000 / 2000 = 0.5 gives
  // 1000x500. For 600x1200 the height decides: 900 / 1200 = 0.75 gives 450x900.
  for (const auto& [asked, fitted] : {std::pair("2000x1000", "1000x500"), std::pair("600x1200", "450x900")}) {
    ChildProcess game = Game({"DISPLAY=" + display.Name()}, {"--data-dir", _data, "--size", asked});
    ASSERT_TRUE(HasStarted(_data)) << game.Errors();
    EXPECT_THAT(display.Xdotool({"getwindowgeometry", display.FindGameWindow()}), HasSubstr(fitted));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_THAT(game.Errors(), HasSubstr("The window is " + std::string(fitted) + " in place of " + asked));
    // Otherwise HasStarted would find this log in the next round and return before that game has a
    // window.
    fs::remove(fs::path(_data) / "stand_ins.log");
  }
}

TEST_F(ProgramsSlowTest, AFolderThatCannotBeSavedInIsRefusedInABoxThatSaysWhatToDo) {
  const VirtualDisplay display;
  const std::string aFile = _scratch.Path() / "a file";
  ASSERT_TRUE(FolderFiles(_scratch.Path()).Write("a file", ""));
  // A folder in the place of the lock file, which makes the third refusal below say "Is a
  // directory".
  fs::create_directories(fs::path(_data) / "lock");
  const std::string shown = "DISPLAY=" + display.Name();
  struct Refusal {
    Words Environment, Arguments;
    std::string Reason;
  };
  const std::vector<Refusal> refusals = {
      {{shown, "XDG_DATA_HOME=" + aFile}, {}, "give one with --data-dir"},
      {{shown}, {"--data-dir", aFile + "/data"}, "Give another with --data-dir"},
      {{shown},
       {"--data-dir", _data},
       "Cannot lock the data folder with " + _data + "/lock: Is a directory. Delete it"},
  };
  for (const Refusal& refusal : refusals)
    ExpectRefusalInABox(display, Game(refusal.Environment, refusal.Arguments), refusal.Reason);
}

// Only root can be another user, and mount a disk that can only be read, for the game.
TEST_F(ProgramsSlowTest, AReadOnlyDiskAFolderOfAnotherUserAndALeftLockAreToldApart) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  const VirtualDisplay display;
  const fs::path scratch = _scratch.Path();
  // The user nobody has to pass through the scratch folder to reach the ones inside it. Without
  // this, the cases would all fail at the same outer folder.
  fs::permissions(scratch, fs::perms::all, fs::perm_options::add);
  const auto folder = [&](const std::string& name, uid_t owner, fs::perms mode) {
    const fs::path made = scratch / name;
    fs::create_directory(made);
    EXPECT_EQ(chown(made.c_str(), owner, owner), 0);
    // Set explicitly after the creation, so the umask of whoever runs the tests has no effect on
    // the mode.
    fs::permissions(made, mode);
    return made.string();
  };
  constexpr uid_t kRoot = 0, kNobody = 65534;
  const std::string readOnly = folder("read-only", kRoot, fs::perms(0755));
  const std::string roots = folder("root's", kRoot, fs::perms(0755));
  // Owned by nobody but without the write bit, so the owner is right and the mode is wrong.
  const std::string unwritable = folder("unwritable", kNobody, fs::perms(0555));
  const std::string leftLock = folder("left lock", kNobody, fs::perms(0755));
  // The test runs as root, so this lock belongs to root, and the mode 0600 below shuts nobody out
  // of it. The folder is nobody's, which is why deleting the lock is advice that works.
  ASSERT_TRUE(FolderFiles(leftLock).Write("lock", ""));
  fs::permissions(fs::path(leftLock) / "lock", fs::perms(0600));
  const std::string rootsSave = folder("saved by root", kNobody, fs::perms(0755));
  // Here the folder and its lock are fine for nobody, and only the saved game belongs to root.
  ASSERT_TRUE(FolderFiles(rootsSave).Write("settings.sqlite", ""));

  const std::string shown = "DISPLAY=" + display.Name();
  const std::string pluck = BuiltProgram("pluck");
  const auto asNobody = [&](const std::string& data) {
    // Drops root's user, group and extra groups before the game starts, since root would pass the
    // permission checks.
    return Game({shown}, {"--reuid=65534", "--regid=65534", "--clear-groups", pluck, "--data-dir", data},
                "setpriv");
  };
  // The mount is made in a mount namespace of its own, so the rest of the system doesn't see it.
  // The folder is first bound to itself because only a mount can be remounted read-only. In the
  // shell, $0 is the folder and $@ the game's command, and exec puts the game in the shell's
  // place, so its exit code is the one that is checked.
  ExpectRefusalInABox(
      display,
      Game({shown},
           {"-m", "sh", "-c", R"(mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@")",
            readOnly, pluck, "--data-dir", readOnly},
           "unshare"),
      "Cannot lock the data folder with " + readOnly +
          "/lock: Read-only file system. The data folder is on a disk that can only be read. Give another "
          "folder with --data-dir.");
  // The folder has an apostrophe in its name to test the quoting: the suggested command ends the
  // quoted part, adds an escaped apostrophe and starts a new quoted part, so it can be pasted into
  // a shell.
  ExpectRefusalInABox(display, asNobody(roots),
                      "Permission denied. The data folder belongs to root, not to nobody. Give it to nobody "
                      "with sudo chown -R nobody '" +
                          scratch.string() + "/root'\\''s', or give another folder with --data-dir.");
  ExpectRefusalInABox(
      display, asNobody(unwritable),
      "Permission denied. The data folder may not be written, though it is nobody's. Allow it "
      "with chmod u+w '" +
          unwritable + "', or give another folder with --data-dir.");
  ExpectRefusalInABox(display, asNobody(leftLock),
                      "Cannot lock the data folder with " + leftLock +
                          "/lock: Permission denied. Delete it, then start again.");
  // The advice names the file alone, since the folder already belongs to nobody.
  ExpectRefusalInABox(
      display, asNobody(rootsSave),
      "The game can't write the saved game " + rootsSave +
          "/settings.sqlite: Permission denied. The saved game belongs to root, not to nobody. "
          "Give it to nobody with sudo chown -R nobody '" +
          rootsSave + "/settings.sqlite', or give another folder with --data-dir.");
}

TEST_F(ProgramsSlowTest, HelpVersionAndABadSizeNeedNoDisplay) {
  for (const auto& [option, text] : {std::pair("--help", "--data-dir"), std::pair("--version", "Pluck 1.")}) {
    ChildProcess game = Game({}, {option});
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), HasSubstr(text));
  }
  // One number, a width of zero and three numbers. The message is about the size although there is
  // no display, so the arguments are checked first.
  for (const char* size : {"540", "0x960", "540x960x2"})
    ExpectRefusal(Game({}, {"--size", size}), "is not a size");
  // As any other refusal, with the one code that a launcher looks for.
  ExpectRefusal(Game({}, {"--bogus"}), "--bogus");
  ExpectRefusal(Game({}, {"--size"}), "--size");
}

TEST_F(ProgramsSlowTest, TheDriverAnswersLineForLineAndKeepsItsDataFolder) {
  const Words driver = {BuiltProgram("pluck-playtest"), "--data-dir", _data};
  // Three lines go in and two answers come out. The empty line gets none, and the carriage return
  // is gone from the name in the error. An unknown command doesn't end the run or change the exit
  // code.
  ChildProcess first(driver, "set mark 7\n\nnonsense\r\n");
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(first.Output(), "{\"ok\":true}\n{\"ok\":false,\"error\":\"There is no command 'nonsense'\"}\n");

  // The last line has no line break and is still answered. The 7 can only come from the data
  // folder that the first run left.
  ChildProcess second(driver, "saved");
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_EQ(second.Output(), "{\"ok\":true,\"values\":{\"mark\":7}}\n");
}

TEST_F(ProgramsSlowTest, AnInstalledGameRunsOnItsOwnContentWhereverItIsMoved) {
  ChildProcess install({"cmake", "--install", BuiltProgram(""), "--prefix", _scratch.Path() / "installed"});
  ASSERT_EQ(install.Wait(), 0) << install.Errors();
  const fs::path moved = _scratch.Path() / "moved";
  // Renaming leaves nothing at the installed path, so a game that remembered that path would not
  // find its content.
  fs::rename(_scratch.Path() / "installed", moved);

  ChildProcess game =
      Game({"SDL_VIDEODRIVER=offscreen"}, {"--data-dir", _data, "--size", "90x160"}, moved / "bin/pluck");
  EXPECT_TRUE(HasStarted(_data)) << game.Errors();
  game.Signal(SIGINT);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();

  // With its own content gone, the game has to name the moved folder and not fall back on the
  // content it was built from.
  fs::remove_all(moved / "share/pluck/content");
  ExpectRefusal(Game({}, {"--data-dir", _data}, moved / "bin/pluck"), "moved/share/pluck/content");
}

}  // namespace
}  // namespace pluck
