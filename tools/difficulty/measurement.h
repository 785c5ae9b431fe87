// How the bot fared on one level or daily stage, and the table that such results are kept in.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace pluck {

// One line of the table, whose fields are set apart by tabs.
struct Measurement {
  static constexpr std::string_view kHeader = "name\tshapes\thard\tcubes\tlimit\tseeds\twins\tmean\tslowest";

  std::string ToLine() const;
  // Header lines are skipped. Throws std::runtime_error for any other line that is not a measurement.
  static std::vector<Measurement> ReadTable(std::istream& table);

  // A level's number, or a daily pool and a place in it, such as "B7".
  std::string Name;
  std::string Shapes;
  bool IsHard = false;
  int Cubes = 0;
  int LimitSeconds = 0;
  int Seeds = 0;
  int Wins = 0;
  // Of the wins.
  int MeanSeconds = 0;
  int SlowestSeconds = 0;
};

}  // namespace pluck
