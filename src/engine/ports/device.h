// The small services of the machine. Each does nothing where the hardware is missing.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace pluck {

enum class HapticPreset { Success, Failure };

class Device {
 public:
  virtual ~Device() = default;
  // Both from 0 to 1.
  virtual void PlayHapticEmphasis(float amplitude, float frequency) = 0;
  virtual void PlayHapticPreset(HapticPreset preset) = 0;
  virtual Quat Attitude() const = 0;
  // "fr" and "CA" for Canadian French; empty when unknown.
  virtual std::string LanguageCode() const = 0;
  virtual std::string CountryCode() const = 0;
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void ShowKeyboard(bool shown) = 0;
};

}  // namespace pluck
