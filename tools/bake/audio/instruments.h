// The names by which scores call the sound font's instruments and drums.
#pragma once

#include <optional>
#include <string_view>

namespace pluck::bake {

struct Instrument {
  static constexpr int kDrumBank = 128;

  int Bank = 0;
  int Program = 0;

  bool IsDrumKit() const { return Bank == kDrumBank; }
};

std::optional<Instrument> FindInstrument(std::string_view name);

// The key that strikes the named drum of a kit.
std::optional<int> FindDrum(std::string_view name);

}  // namespace pluck::bake
