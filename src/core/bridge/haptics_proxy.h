// The game's haptic patterns, played only while the player's switch is on.
#pragma once

namespace Vaskel::HapticsProxy {

bool CanVibrate();

void PlayLightTap();
void PlayLighterTap();
void PlayMerge();
void PlayWin();
void PlayLose();

}  // namespace Vaskel::HapticsProxy
