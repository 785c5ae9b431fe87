// pluck-difficulty: writes a table of how the bot fares on levels and daily stages, or draws such a table.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <span>

#include "difficulty/curve.h"
#include "difficulty/proving_ground.h"
#include "engine/content/assets.h"
#include "platform/storage/content_location.h"

namespace pluck {
namespace {

// `range` is a name, or two that a dash joins.
std::span<const Subject> Select(std::span<const Subject> subjects, std::string_view range) {
  const std::size_t dash = range.find('-');
  const auto first = std::ranges::find(subjects, range.substr(0, dash), &Subject::Name);
  // The search for the last name starts at the first, so a range written backwards, such as
  // \"5-3\", isn't found. If the first name is missing, this search is empty and ends at the end
  // too, so one check covers both.
  const auto last = dash == std::string_view::npos
                        ? first
                        : std::ranges::find(first, subjects.end(), range.substr(dash + 1), &Subject::Name);
  if (last == subjects.end()) throw std::runtime_error(fmt::format("There is no '{}' to measure", range));
  return {first, last + 1};
}

void MeasureAll(const std::filesystem::path& content, const std::vector<std::string>& ranges, int seeds) {
  const Assets assets(LocateContent(content));
  ProvingGround ground(assets);
  std::cout << Measurement::kHeader << '\n';
  // Ranges are looked up one at a time, so an unknown name in a later range throws after the rows
  // of the earlier ones are written.
  for (const std::string& range : ranges) {
    for (const Subject& subject : Select(ground.Subjects(), range)) {
      // Flushing shows each row as soon as it is measured, and keeps the finished rows if a long
      // run is stopped.
      std::cout << ground.Measure(subject, seeds).ToLine() << '\n' << std::flush;
    }
  }
}

}  // namespace
}  // namespace pluck

int main(int argc, char** argv) try {
  using namespace pluck;
  std::filesystem::path content;
  std::vector<std::string> ranges;
  int seeds = 20;

  CLI::App program("Measures how hard Pluck's levels are.");
  // Exactly one subcommand is required, so whenever \"measure\" wasn't parsed below, \"draw\" was.
  program.require_subcommand(1);
  CLI::App* measure = program.add_subcommand("measure", "Lets the bot play, and writes a table");
  measure->add_option("ranges", ranges, "Levels or daily stages, such as 15, 1-130 or A1-C29")->required();
  measure->add_option("--seeds", seeds, "Games on each")->check(CLI::PositiveNumber)->capture_default_str();
  measure->add_option("--content", content, "Another content folder");
  program.add_subcommand("draw", "Reads a table from standard input, and writes it as an SVG");
  // The macro returns from main by itself, both for a request for help and for bad arguments.
  CLI11_PARSE(program, argc, argv);

  if (measure->parsed()) {
    MeasureAll(content, ranges, seeds);
  } else {
    std::cout << DrawCurve(Measurement::ReadTable(std::cin));
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pluck-difficulty: {}\n", error.what());
  return 1;
}
