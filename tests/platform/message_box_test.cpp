// The box that tells a player who started the game from an icon why it can't go on.

#include "platform/sdl/message_box.h"

#include <gmock/gmock.h>

#include <future>

#include "platform/storage/temporary_folder.h"
#include "support/scoped_variable.h"
#include "support/virtual_display.h"

namespace pluck {
namespace {

TEST(MessageBoxTest, EachSentenceHasALineAndALongOneMore) {
  const std::string path = "/home/someone/" + std::string(100, 'x');
  // Too long for one line of the box, so it is broken after its folders' names.
  const std::string deep =
      "/" + std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(100, 'c');
  const std::string lengthy =
      "The game needs OpenGL ES 3, which this machine lacks: Could not create EGL context (call to "
      "eglCreateContext failed, reporting an error of EGL_BAD_MATCH)";
  const std::pair<std::string, std::string> cases[] = {
      {"One. Two. Three", "One.\nTwo.\nThree"},
      {lengthy,
       "The game needs OpenGL ES 3, which this machine lacks: Could not create EGL context (call\n"
       "to eglCreateContext failed, reporting an error of EGL_BAD_MATCH)"},
      {"Cannot make " + path + " now. Give another", "Cannot make\n" + path + "\nnow.\nGive another"},
      {"Cannot lock " + deep + "/lock.", "Cannot lock\n/" + std::string(100, 'a') + "/\n" +
                                             std::string(100, 'b') + "/\n" + std::string(100, 'c') +
                                             "/lock."},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(BoxLines(text), lines);
}

class MessageBoxSlowTest : public testing::Test {
 protected:
  // Shows the box on the display, and has the person at the desk close it as `close` says.
  bool ShowAndClose(const std::function<void(const std::string& box)>& close) const {
    const ScopedVariable shown("DISPLAY", _display.Name());
    std::future<bool> result = std::async(std::launch::async, [] { return ShowInDialogTool("One. Two."); });
    close(_display.FindWindowTitled(kMessageBoxTitle));
    return result.get();
  }

  const VirtualDisplay _display;
};

TEST_F(MessageBoxSlowTest, TheDialogToolShowsUntilClosedEitherWay) {
  EXPECT_TRUE(ShowAndClose([&](const std::string& box) { _display.CloseWindow(box); }));
  // Its button is at the bottom left.
  EXPECT_TRUE(ShowAndClose([&](const std::string& box) {
    const std::string geometry = _display.Xdotool({"getwindowgeometry", "--shell", box});
    const int height = std::stoi(geometry.substr(geometry.find("HEIGHT=") + 7));
    _display.Xdotool({"mousemove", "--window", box, "24", std::to_string(height - 14), "click", "1"});
  }));
}

TEST_F(MessageBoxSlowTest, TheDialogToolSaysWhenItCannotShow) {
  const TemporaryFolder noPrograms;
  const std::string path = std::getenv("PATH");
  struct Case {
    std::string Display, Path;
  } const cases[] = {{"", path}, {":65000", path}, {_display.Name(), noPrograms.Path().string()}};
  for (const Case& tried : cases) {
    const ScopedVariable display("DISPLAY", tried.Display), programs("PATH", tried.Path);
    EXPECT_FALSE(ShowInDialogTool("One. Two.")) << tried.Display << " " << tried.Path;
  }
}

}  // namespace
}  // namespace pluck
