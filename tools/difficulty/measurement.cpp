/*
 * Writes a measurement as a line of text and reads whole tables back, with the fields in the same
 * order both ways.
 */
#include "difficulty/measurement.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace pluck {

std::string Measurement::ToLine() const {
  // The d writes the flag as 0 or 1, the form that ReadTable's stream accepts.
  return fmt::format("{}\t{}\t{:d}\t{}\t{}\t{}\t{}\t{}\t{}", Name, Shapes, IsHard, Cubes, LimitSeconds, Seeds,
                     Wins, MeanSeconds, SlowestSeconds);
}

std::vector<Measurement> Measurement::ReadTable(std::istream& table) {
  std::vector<Measurement> rows;
  for (std::string line; std::getline(table, line);) {
    if (line == kHeader) continue;
    Measurement& row = rows.emplace_back();
    // Extraction splits at any white space, so no field may be empty or contain a space.
    std::istringstream fields(line);
    fields >> row.Name >> row.Shapes >> row.IsHard >> row.Cubes >> row.LimitSeconds >> row.Seeds >>
        row.Wins >> row.MeanSeconds >> row.SlowestSeconds;
    if (!fields || row.Seeds < 1) throw std::runtime_error("Not a measurement: " + line);
  }
  return rows;
}

}  // namespace pluck
