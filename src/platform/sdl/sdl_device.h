// The machine's rumble motor, gyroscope, locale, browser and keyboard, where it has them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/time.h"
#include "engine/ports/device.h"

namespace pluck {

class SdlDevice : public Device {
 public:
  // The pages of the game's own that it may open are in that folder.
  explicit SdlDevice(const std::filesystem::path& pages);
  ~SdlDevice() override;

  // Once a frame: the gyroscope tells only how fast the device turns.
  void FollowGyroscope(Seconds elapsed);

  void PlayHapticEmphasis(float amplitude, float frequency) override;
  void PlayHapticPreset(HapticPreset preset) override;
  Quat Attitude() const override { return _attitude; }
  std::string LanguageCode() const override { return _language; }
  std::string CountryCode() const override { return _country; }
  // Only web addresses and the game's own pages.
  void OpenUrl(std::string_view url) override;
  void ShowKeyboard(bool shown) override;
  // On a stand-in's sheet, as a phone's own box would.
  void ShowNotice(const Notice& notice) override;

 private:
  struct Hardware;

  void Rumble(float strength, Seconds length);
  bool MayOpen(std::string_view url) const;

  std::unique_ptr<Hardware> _hardware;
  // With a slash at the end.
  std::string _pages;
  Quat _attitude = kNoRotation;
  std::string _language, _country;
};

}  // namespace pluck
