/*
 * Writes each event as a line of UTC time, kind, name and any value, and opens the file afresh
 * each time.
 */
#include "platform/standin/capped_log.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <fstream>

#include "engine/ports/clock.h"

namespace pluck {

void CappedLog::Record(PlatformEvent event) {
  const std::time_t now = std::chrono::floor<std::chrono::seconds>(_clock.Now()).time_since_epoch().count();
  std::string line = fmt::format("{:%F %T} {} {}", fmt::gmtime(now), event.Kind, event.Name);
  if (const auto* number = std::get_if<double>(&event.Value)) line += fmt::format(" {}", *number);
  if (const auto* text = std::get_if<std::string>(&event.Value)) line += " " + *text;
  // A line break within a text would split the event in two.
  std::ranges::replace(line, '\n', ' ');
  line += '\n';

  // Nothing depends on the log, so a line that can't be written is simply lost.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(_file, error);
  // A missing file sets `error` and skips the renaming; the append below creates it. At 262,100
  // bytes, a line of 60 would pass 262,144, so it starts a new file.
  if (!error && size + line.size() > kLargestFile)
    std::filesystem::rename(_file, _file.string() + ".old", error);
  std::ofstream(_file, std::ios::app) << line;
}

}  // namespace pluck
