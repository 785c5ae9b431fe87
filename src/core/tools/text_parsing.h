// Reading numbers and fields out of texts, the same in every locale.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

namespace Vaskel::inline Tools {

// Blanks round the number and a leading sign are allowed; anything else gives nothing.
std::optional<int> ParseInt(std::string_view text);
// With a decimal point. Only finite numbers.
std::optional<float> ParseFloat(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
// Digits and nothing else.
std::optional<int> ParseDigits(std::string_view text);

// Empty pieces are kept, so there is always at least one. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace Vaskel::inline Tools
