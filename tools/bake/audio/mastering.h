// Mixes a score's voices into a finished clip, and judges whether a clip is fit to ship.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "waveform.h"

namespace pluck::bake {

enum class ClipKind { Sound, Music };

// Every voice is measured and brought to its level, so the balance doesn't depend on how loudly the sound
// font recorded an instrument. The mix is then trimmed, faded and brought to the loudness of its kind.
Waveform Master(const Score& score, ClipKind kind, const std::function<Waveform(const Voice&)>& render);

// Says so when the clip is silent, clips, or starts or ends with a click.
std::optional<std::string> FindFlaw(const Waveform& clip);

}  // namespace pluck::bake
