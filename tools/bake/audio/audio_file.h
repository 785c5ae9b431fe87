// Reads and writes clips: sounds as 16-bit WAV, music as Ogg Vorbis.
#pragma once

#include <filesystem>
#include <string_view>

#include "mastering.h"

namespace pluck::bake {

std::string_view ExtensionOf(ClipKind kind);

void WriteClip(const std::filesystem::path& file, const Waveform& clip, ClipKind kind);
Waveform ReadClip(const std::filesystem::path& file);

// Without decoding the clip.
Seconds ReadClipLength(const std::filesystem::path& file);

}  // namespace pluck::bake
