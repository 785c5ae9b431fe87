#include "audio_file.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pluck::bake {
namespace {

// The Vorbis encoder takes its buffers from the stack, so a song is handed to it in pieces.
constexpr sf_count_t kFramesPerWrite = 4096;

struct OpenFile {
  OpenFile(const std::filesystem::path& file, int mode, SF_INFO format = {})
      : Path(file), Info(format), Handle(sf_open(file.c_str(), mode, &Info), sf_close) {
    Require(Handle != nullptr);
  }

  void Require(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", Path.string(), sf_strerror(Handle.get())));
  }

  std::filesystem::path Path;
  SF_INFO Info;
  std::unique_ptr<SNDFILE, decltype(&sf_close)> Handle;
};

}  // namespace

std::string_view ExtensionOf(ClipKind kind) {
  return kind == ClipKind::Music ? ".ogg" : ".wav";
}

void WriteClip(const std::filesystem::path& file, const Waveform& clip, ClipKind kind) {
  const int format =
      kind == ClipKind::Music ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  const OpenFile out(file, SFM_WRITE, {.samplerate = kSampleRate, .channels = kChannels, .format = format});
  // Samples that are too large must saturate rather than wrap round, or the check for clipping could miss
  // them.
  sf_command(out.Handle.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
  for (sf_count_t done = 0; done < std::ssize(clip.Frames); done += kFramesPerWrite) {
    const sf_count_t count = std::min<sf_count_t>(kFramesPerWrite, std::ssize(clip.Frames) - done);
    out.Require(sf_writef_float(out.Handle.get(), clip.Frames[done].data(), count) == count);
  }
}

Waveform ReadClip(const std::filesystem::path& file) {
  const OpenFile in(file, SFM_READ);
  Waveform clip;
  clip.Frames.resize(in.Info.frames);
  if (clip.Frames.empty()) return clip;
  in.Require(sf_readf_float(in.Handle.get(), clip.Frames[0].data(), in.Info.frames) == in.Info.frames);
  return clip;
}

Seconds ReadClipLength(const std::filesystem::path& file) {
  const OpenFile in(file, SFM_READ);
  return Seconds(static_cast<double>(in.Info.frames) / in.Info.samplerate);
}

}  // namespace pluck::bake
