// The small services of the machine. Each does nothing where the hardware is missing.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/localization/localization.h"

namespace pluck {

enum class HapticPreset { Success, Failure };

// A word to the player in a box of the machine's own, which covers the game until a button closes it. The
// texts are translated, unless `Terms` is set; `Detail`, such as a file's name, and `Cancel`, a second
// button, may be empty.
struct Notice {
  std::string Heading;
  std::string Picture;
  std::string Title;
  std::string Detail;
  std::string Body;
  std::string Confirm;
  std::string Cancel;
  // Then all but `Detail` are terms, shown with `Parameters` in the language of the moment: one that opens at
  // launch follows the player's own once the game has loaded it.
  bool Terms = false;
  TextParameters Parameters;
};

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
  virtual void ShowNotice(const Notice& notice) = 0;
};

}  // namespace pluck
