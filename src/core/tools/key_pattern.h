// A key of a store, or a pattern for a family of keys.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace Vaskel {

struct KeyPattern {
  // Each "{}" stands for a part of the key.
  std::string_view Pattern;

  // The key of a pattern without parts.
  constexpr operator std::string_view() const { return Pattern; }
  std::string Text() const { return std::string(Pattern); }

  // The key with each "{}" filled in turn.
  template <class... Parts>
  std::string With(const Parts&... parts) const {
    return fmt::format(fmt::runtime(Pattern), parts...);
  }
};

}  // namespace Vaskel
