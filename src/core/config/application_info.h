// How the game names itself to the services outside it.
#pragma once

#include <string_view>

namespace Vaskel {

inline constexpr std::string_view kApplicationIdentifier = "corvessa.vaskel.pluck";
inline constexpr std::string_view kApplicationVersion = "1.4.0";

}  // namespace Vaskel
