// pluck: the game in a window.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/application.h"
#include "core/config/application_info.h"
#include "platform/screen_size.h"
#include "platform/sdl/desktop_platform.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/user_data_folder.h"
#include "platform/storage/content_location.h"

namespace pluck {
namespace {

// Standard error, which a player who started the game from an icon doesn't see, and a box, unless a signal
// asked for the end. One that comes while the box is up ends the process. Where no box can show, as without a
// display, the line on standard error is all that can be said.
int Fail(const std::string& reason) {
  std::cerr << "pluck: " << reason << '\n';
  QuitSignals::Release();
  if (!QuitSignals::Received()) ShowMessageBox(reason);
  return 1;
}

}  // namespace
}  // namespace pluck

int main(int argc, char** argv) try {
  using namespace pluck;
  std::filesystem::path dataFolder;
  std::filesystem::path content;
  std::string sizeText;

  CLI::App program("Pluck, a 3D match puzzle. The mouse is a finger and Escape is the back key.");
  program.add_option("--data-dir", dataFolder, "Where the game is saved (default: the user's data folder)");
  program.add_option("--size", sizeText,
                     "The window's size, such as 540x960; one that doesn't fit on the display is made "
                     "smaller, in its own shape");
  program.add_option("--content", content, "Another content folder");
  program.set_version_flag("--version", "Pluck " + std::string(Vaskel::kApplicationVersion));
  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // The help and the version are answers; anything else is refused as every failure at launch is.
    if (error.get_exit_code() == 0) return program.exit(error);
    return pluck::Fail(error.what());
  }
  WindowOptions window{std::string(Vaskel::kApplicationIdentifier)};
  if (!sizeText.empty()) window.Size = ParseScreenSize(sizeText);

  QuitSignals::Catch();
  const Assets assets(LocateContent(content));
  // The application loads its content before the platform opens the saved data, but must go first.
  std::optional<DesktopPlatform> platform;
  Application application(assets);
  platform.emplace(assets, dataFolder.empty() ? UserDataFolder(window.ApplicationId) : dataFolder, window);

  if (platform->Run(application.Launch(platform->Connect(), platform->ScreenSize()))) return 0;
  return pluck::Fail(
      "The latest progress could not be saved. Free some disk space or check the data folder.");
} catch (const std::exception& error) {
  return pluck::Fail(error.what());
}
