// The names of the parameters that any text may use.
#pragma once

#include "core/namespaces.h"

namespace Vaskel::LocalizedParams {

inline constexpr const char* CURRENT_LEVEL = "CURRENT LEVEL";

}  // namespace Vaskel::LocalizedParams
