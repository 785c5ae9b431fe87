// The picture of a table of measurements.
#pragma once

#include <span>
#include <string>

#include "difficulty/measurement.h"

namespace pluck {

// An SVG with a bar for each row in two charts: the share of games lost, and the time taken beside the limit.
std::string DrawCurve(std::span<const Measurement> rows);

}  // namespace pluck
