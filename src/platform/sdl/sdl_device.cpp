/*
 * Passes requests for rumble, links, text input and notices on, mostly to SDL, and adds up
 * gyroscope readings into an attitude. Motor and gyroscope are opened once, at construction;
 * either may be null, and what depends on it then does nothing. The attitude is as recent as the
 * last call of FollowGyroscope. The language and country are read once and don't follow a later
 * change of the system's settings.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>
#include <fmt/format.h>

#include <array>

#include "engine/base/log.h"
#include "engine/task/http.h"
#include "platform/standin/sheet.h"

namespace pluck {
namespace {

// A motor has no pitch, so a higher frequency becomes a shorter, sharper pulse.
constexpr Seconds kDullestPulse = 45ms;
constexpr Seconds kSharpestPulse = 15ms;
constexpr float kSuccessStrength = 0.6f;
constexpr Seconds kSuccessLength = 120ms;
constexpr float kFailureStrength = 1;
constexpr Seconds kFailureLength = 300ms;

struct Closer {
  void operator()(SDL_Haptic* motor) const { SDL_HapticClose(motor); }
  void operator()(SDL_Sensor* sensor) const { SDL_SensorClose(sensor); }
};

std::unique_ptr<SDL_Haptic, Closer> OpenMotor() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  // The first motor that both opens and can rumble is kept; one that can't is closed as its
  // pointer goes out of scope.
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    std::unique_ptr<SDL_Haptic, Closer> motor(SDL_HapticOpen(i));
    if (motor && SDL_HapticRumbleInit(motor.get()) == 0) return motor;
  }
  return nullptr;
}

// Takes the first gyroscope listed. The result is null if there is none or if that one doesn't
// open.
std::unique_ptr<SDL_Sensor, Closer> OpenGyroscope() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO)
      return std::unique_ptr<SDL_Sensor, Closer>(SDL_SensorOpen(i));
  }
  // While it runs, SDL waits for events by polling.
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
  return nullptr;
}

}  // namespace

struct SdlDevice::Hardware {
  std::unique_ptr<SDL_Haptic, Closer> Motor = OpenMotor();
  std::unique_ptr<SDL_Sensor, Closer> Gyroscope = OpenGyroscope();
};

// The slash added to the folder keeps a neighbour whose name merely begins the same, such as
// Content2 beside Content, from passing in MayOpen.
SdlDevice::SdlDevice(const std::filesystem::path& pages)
    : _hardware(std::make_unique<Hardware>()), _pages(FileUrl(pages) + "/") {
  // The list is in order of preference, and only its first entry is used. It belongs to the caller
  // and is given back with SDL_free.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), &SDL_free);
  if (!locale || !locale->language) return;
  _language = locale->language;
  if (locale->country) _country = locale->country;
}

SdlDevice::~SdlDevice() = default;

void SdlDevice::FollowGyroscope(Seconds elapsed) {
  std::array<float, 3> radiansPerSecond{};
  if (!_hardware->Gyroscope ||
      SDL_SensorGetData(_hardware->Gyroscope.get(), radiansPerSecond.data(), 3) != 0) {
    return;
  }
  // Speed times time gives the turn in this frame: 2 radians per second about x for 0.02 seconds
  // is 0.04 radians. The vector's direction is the axis and its length the angle.
  const Vec3 turn = Vec3(radiansPerSecond[0], radiansPerSecond[1], radiansPerSecond[2]) * elapsed.count();
  const float angle = glm::length(turn);
  // A still device has no axis, and dividing by its zero angle would spoil the attitude for good.
  // The turn is multiplied on the right because it is measured about the device's own axes.
  // Normalizing keeps rounding errors from piling up over many frames.
  if (angle > 0) _attitude = glm::normalize(_attitude * glm::angleAxis(angle, turn / angle));
}

void SdlDevice::PlayHapticEmphasis(float amplitude, float frequency) {
  // A frequency of 0 gives 45 ms, 0.5 gives 30 ms and 1 gives 15 ms; values outside that range are
  // clamped.
  Rumble(amplitude, Lerp(kDullestPulse, kSharpestPulse, Clamp01(frequency)));
}

void SdlDevice::PlayHapticPreset(HapticPreset preset) {
  // Every preset other than Success gets the failure pulse.
  if (preset == HapticPreset::Success) {
    Rumble(kSuccessStrength, kSuccessLength);
  } else {
    Rumble(kFailureStrength, kFailureLength);
  }
}

void SdlDevice::Rumble(float strength, Seconds length) {
  if (!_hardware->Motor) return;
  // SDL takes whole milliseconds, so a fraction is cut off.
  SDL_HapticRumblePlay(_hardware->Motor.get(), Clamp01(strength), static_cast<Uint32>(length / 1ms));
}

// The desktop would as readily open any file, or start a program.
bool SdlDevice::MayOpen(std::string_view url) const {
  if (url.starts_with("https://") || url.starts_with("http://")) return true;
  if (!url.starts_with(_pages) || !url.ends_with(".html")) return false;
  // Only the part after the folder is held to plain characters, as the folder's own path may need
  // others. "help/terms.html" passes; "../terms.html" doesn't, since it would lead out of the
  // folder. With no percent sign allowed, the dots can't be written in encoded form either.
  const std::string_view page = url.substr(_pages.size());
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./";
  return page.find_first_not_of(kPlain) == std::string_view::npos &&
         page.find("..") == std::string_view::npos;
}

// A refused or failed address is only logged; the caller isn't told. SDL needs a terminated
// string, which a view doesn't promise, hence the copy.
void SdlDevice::OpenUrl(std::string_view url) {
  if (!MayOpen(url)) {
    Log::Warning(fmt::format("'{}' is neither a web address nor a page of the game's", url));
  } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
  }
}

void SdlDevice::ShowKeyboard(bool shown) {
  if (shown) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void SdlDevice::ShowNotice(const Notice& notice) {
  Sheet::Open(notice);
}

}  // namespace pluck
