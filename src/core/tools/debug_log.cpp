/*
 * Wraps a text in a colour tag and passes it to the engine's log while IsDebug holds. The named
 * colours go through Text, and Text and Error meet in Write, which makes the check.
 */
#include "core/tools/debug_log.h"

#include <fmt/format.h>

#include <cmath>

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "engine/base/app_local.h"
#include "engine/base/log.h"

namespace Vaskel::inline Tools::DebugLog {
namespace {

void Write(LogLevel level, std::string_view text, Color colour) {
  if (!IsDebug()) return;
  // Clamping keeps a channel to two hex digits: 0.5 becomes 127.5, rounds to 128 and prints as 80.
  const auto byte = [](float channel) { return std::lrint(Clamp01(channel) * 255); };
  Log::Write(level, fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(colour.R), byte(colour.G),
                                byte(colour.B), text));
}

}  // namespace

bool IsDebug() {
  // The order matters: Get is reached only once a GameConfiguration is registered.
  return AppLocals::Exist() && Has<GameConfiguration>() && Get<GameConfiguration>().DebugBuild();
}

void Text(std::string_view text, Color colour) {
  Write(LogLevel::Info, text, colour);
}

void Error(std::string_view text, Color colour) {
  Write(LogLevel::Error, text, colour);
}

void YellowText(std::string_view text) {
  Text(text, Color::Hex(0xFFEB04));
}

void MagentaText(std::string_view text) {
  Text(text, Color::Hex(0xFF00FF));
}

void CyanText(std::string_view text) {
  Text(text, Color::Hex(0x00FFFF));
}

void GrayText(std::string_view text) {
  Text(text, Color::Hex(0x808080));
}

}  // namespace Vaskel::inline Tools::DebugLog
