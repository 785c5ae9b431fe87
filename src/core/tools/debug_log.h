// Coloured log lines that only a debug build, or one with the administrator switch on, prints.
#pragma once

#include <string_view>

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace Vaskel::inline Tools::DebugLog {

// False until the game scene is up.
bool IsDebug();

void Text(std::string_view text, Color colour = kWhite);
void Error(std::string_view text, Color colour = Color::Hex(0xFF0000));

void YellowText(std::string_view text);
void MagentaText(std::string_view text);
void CyanText(std::string_view text);
void GrayText(std::string_view text);

}  // namespace Vaskel::inline Tools::DebugLog
