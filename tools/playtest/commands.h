// The driver's protocol: a line of text in, a line of JSON out. docs/playtest.md lists the commands.
#pragma once

#include <string>
#include <string_view>

namespace pluck {

class Playtest;

// Never throws: whatever goes wrong is in the answer.
std::string RunCommand(Playtest& playtest, std::string_view line);

}  // namespace pluck
