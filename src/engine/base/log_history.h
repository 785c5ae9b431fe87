// The console's last few lines, for showing on the screen.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace pluck {

struct LogHistory {
  static constexpr std::size_t kLength = 5;

  void Add(std::string_view line) {
    if (Lines.size() == kLength) Lines.pop_front();
    Lines.emplace_back(line);
    ++Written;
  }

  std::deque<std::string> Lines;
  std::uint64_t Written = 0;
};

}  // namespace pluck
