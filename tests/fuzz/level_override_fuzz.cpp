// Any text is either refused, or gives a stage whose counts are in range and whose shape is untouched.
#include <cstdint>
#include <cstdlib>

#include "core/flow/level_override.h"

// The same bytes are parsed twice, once as a first stage and once as a later one, because
// HardLevel must be present for the first and absent for the other.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kTrios = 20;
  Vaskel::LevelStageConfiguration stage;
  stage.TotalTrios = kTrios;
  for (const bool isFirstStage : {true, false}) {
    const auto retuned =
        Vaskel::ParseLevelOverride({reinterpret_cast<const char*>(data), size}, stage, isFirstStage);
    if (!retuned) continue;
    const auto& result = retuned->Stage;
    // An absent Duration counts as zero seconds and passes; a present one must not be negative.
    const bool isSound = result.TotalTrios == kTrios && result.DescribedTrios() >= 0 &&
                         result.Unique() <= kTrios && result.ChainX1 >= 0 && result.ChainX2 >= 0 &&
                         result.Ice >= 0 && result.StickyPairs >= 0 &&
                         result.Gravity <= Vaskel::GravityType::Ground &&
                         retuned->Duration.value_or(std::chrono::seconds()).count() >= 0 &&
                         retuned->HardLevel.has_value() == isFirstStage;
    // The abort is what makes the fuzzer keep this input as a crash.
    if (!isSound) std::abort();
  }
  return 0;
}
