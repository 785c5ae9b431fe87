/*
 * Turns a voice's notes into messages ordered by time, then alternates between rendering audio up
 * to a message's time and sending that message. One long-lived object loads the sound font and
 * pins the instruments in use. Each render makes a synthesizer of its own, borrows the font for it
 * and takes the font back before that synthesizer is destroyed.
 */
#include "synthesizer.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace pluck::bake {
namespace {

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

constexpr int kChannel = 0;
constexpr int kPanControl = 10;
constexpr int kPanCentre = 64;
constexpr int kBendCentre = 8192;
constexpr float kFullReverbSend = 1000;
constexpr Seconds kGlideStep{0.002};
constexpr Seconds kTail{3};  // For the last notes and the room to die away.

using Message = std::function<void(fluid_synth_t*)>;

// Pitch bend is a 14-bit value centred on 8192. Scaling by 8191 keeps both ends in range:
// +kGlideRange gives 16383 and -kGlideRange gives 1.
Message Bend(double semitones) {
  const int value = kBendCentre + static_cast<int>(std::lround(semitones / kGlideRange * (kBendCentre - 1)));
  return [value](fluid_synth_t* synth) { fluid_synth_pitch_bend(synth, kChannel, value); };
}

// A multimap keeps messages with equal times in the order of insertion, so a bend left by an
// earlier glide is reset before the new note sounds.
std::multimap<Seconds, Message> MessagesOf(const Voice& voice) {
  std::multimap<Seconds, Message> messages;
  for (const Note& note : voice.Notes) {
    messages.emplace(note.Start, Bend(0));
    messages.emplace(note.Start, [note](fluid_synth_t* synth) {
      fluid_synth_noteon(synth, kChannel, note.Key, note.Velocity);
    });
    const Seconds held = note.End - note.Start;
    // A note of 5 ms gets 2 steps, at one and two thirds of its length, that bend by half and then
    // all of the glide. Dividing the time by steps + 1 puts the full bend before the release. A
    // note under 2 ms doesn't glide.
    const int steps = note.Glide == 0 ? 0 : static_cast<int>(held / kGlideStep);
    for (int step = 1; step <= steps; ++step) {
      messages.emplace(note.Start + held * step / (steps + 1), Bend(1.0 * note.Glide * step / steps));
    }
    messages.emplace(note.End,
                     [note](fluid_synth_t* synth) { fluid_synth_noteoff(synth, kChannel, note.Key); });
  }
  return messages;
}

Settings MakeSettings() {
  Settings settings(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  // The font is compressed, and unpacking all of it would take longer than the rest of the bake.
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
  fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.8);
  fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
  return settings;
}

}  // namespace

// A synthesizer that never plays keeps the font and its unpacked instruments, and lends them to a fresh
// one for each voice.
struct Synthesizer::Font {
  // Declared before Keeper, so that the settings outlive the synthesizer made from them.
  Settings Config = MakeSettings();
  Synth Keeper{new_fluid_synth(Config.get()), delete_fluid_synth};
  int Id = FLUID_FAILED;

  void KeepUnpacked(Instrument instrument) const {
    const auto [bank, program] = instrument;
    if (fluid_synth_pin_preset(Keeper.get(), Id, bank, program) != FLUID_OK) {
      throw std::runtime_error(fmt::format("the sound font has no program {} in bank {}", program, bank));
    }
  }
};

Synthesizer::Synthesizer(const std::filesystem::path& soundFont) : _font(std::make_unique<Font>()) {
  _font->Id = fluid_synth_sfload(_font->Keeper.get(), soundFont.c_str(), 0);
  if (_font->Id == FLUID_FAILED) throw std::runtime_error(soundFont.string() + ": not a sound font");
  // Every new synthesizer starts out on these two, and would unpack them anew.
  _font->KeepUnpacked({0, 0});
  _font->KeepUnpacked({Instrument::kDrumBank, 0});
  // It also warns of each channel when it hands the font back.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
}

// Defined here because unique_ptr needs the complete Font to destroy it.
Synthesizer::~Synthesizer() = default;

std::string Synthesizer::Version() {
  return fluid_version_str();
}

Waveform Synthesizer::Render(const Voice& voice, double reverb) {
  const auto [bank, program] = voice.Preset;
  _font->KeepUnpacked(voice.Preset);
  fluid_sfont_t* font = fluid_synth_get_sfont_by_id(_font->Keeper.get(), _font->Id);
  const Synth owner(new_fluid_synth(_font->Config.get()), delete_fluid_synth);
  fluid_synth_t* synth = owner.get();
  fluid_synth_program_select(synth, kChannel, fluid_synth_add_sfont(synth, font), bank, program);
  fluid_synth_pitch_wheel_sens(synth, kChannel, kGlideRange);
  // A Pan of -1 gives 1 and a Pan of 1 gives 127, equally far from the centre.
  fluid_synth_cc(synth, kChannel, kPanControl, kPanCentre + static_cast<int>(voice.Pan * (kPanCentre - 1)));
  fluid_synth_set_gen(synth, kChannel, GEN_REVERBSEND, static_cast<float>(reverb) * kFullReverbSend);

  Waveform track;
  const auto renderUntil = [&](Seconds time) {
    const size_t done = track.Frames.size();
    // Messages on the same frame need no audio between them. Past this check at least one frame is
    // added, so Frames[done] exists.
    if (FramesIn(time) <= done) return;
    track.Frames.resize(FramesIn(time));
    float* out = track.Frames[done].data();
    const int count = static_cast<int>(track.Frames.size() - done);
    // Left starts at sample 0 and right at sample 1 of the same buffer, and both advance by
    // kChannels, which is the layout of Frame.
    fluid_synth_write_float(synth, count, out, 0, kChannels, out, 1, kChannels);
  };
  for (const auto& [time, send] : MessagesOf(voice)) {
    renderUntil(time);
    send(synth);
  }
  renderUntil(track.Length() + kTail);
  // Deleting a synthesizer also frees the fonts it still holds, and Keeper goes on using this one.
  fluid_synth_remove_sfont(synth, font);
  return track;
}

}  // namespace pluck::bake
