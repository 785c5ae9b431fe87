// Plays a voice's notes on the instruments of a sound font, through FluidSynth.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "waveform.h"

namespace pluck::bake {

class Synthesizer {
 public:
  explicit Synthesizer(const std::filesystem::path& soundFont);
  ~Synthesizer();

  static std::string Version();

  // The result doesn't depend on what was rendered before.
  Waveform Render(const Voice& voice, double reverb);

 private:
  struct Font;
  std::unique_ptr<Font> _font;
};

}  // namespace pluck::bake
