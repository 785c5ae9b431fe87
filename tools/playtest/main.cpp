// pluck-playtest: answers each line of standard input with a line of JSON.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/application.h"
#include "platform/screen_size.h"
#include "platform/storage/content_location.h"
#include "playtest/arguments.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"

int main(int argc, char** argv) try {
  using namespace pluck;
  PlaytestOptions options;
  std::filesystem::path content;
  // These must hold their defaults before the options are added, because capture_default_str takes
  // the text for the help from the variable as it is at that call.
  std::string clock = "2027-03-10T12:00:00";
  std::string size = "540x960";

  CLI::App program("Plays Pluck without a window: one command a line in, one line of JSON out.");
  program.add_option("--data-dir", options.DataFolder, "The saved data (default: a new temporary folder)");
  program.add_option("--content", content, "Another content folder");
  program.add_option("--seed", options.Seed, "The seed of all random numbers")->capture_default_str();
  program.add_option("--clock", clock, "The device's local time")->capture_default_str();
  program.add_option("--size", size, "The screen in pixels")->capture_default_str();
  // The macro returns from main by itself, for a help request as well as for a wrong option, with
  // the exit code that CLI11 gives.
  CLI11_PARSE(program, argc, argv);
  options.Size = ParseScreenSize(size);
  const DateTime now = Arguments(clock).Date();

  const Assets assets(LocateContent(content));
  // Faulty content ends the program here, before any command can open the saved data.
  static_cast<void>(Application(assets));

  Playtest playtest(assets, options);
  playtest.Platform().Clock.Set(now);
  playtest.Platform().Recorder.EchoesLog = true;
  playtest.Platform().Data();
  for (std::string line; std::getline(std::cin, line);) {
    // A line without arguments gets no answer. Each answer is flushed, so a driver at the other
    // end of a pipe can wait for it before sending the next line.
    if (!Arguments(line).AreUsedUp()) std::cout << RunCommand(playtest, line) << '\n' << std::flush;
  }
  // Quit throws when the game isn't running, and the commands may have left it either way.
  if (playtest.IsRunning()) playtest.Quit();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pluck-playtest: {}\n", error.what());
  return 1;
}
