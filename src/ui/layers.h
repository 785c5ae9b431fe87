// The order in which the game scene's canvases and layers are drawn.
#pragma once

namespace Vaskel::Layers {

// Through the game's camera.
inline constexpr int kBackdrop = 0;
inline constexpr int kTray = 10;
inline constexpr int kBoard = 20;
inline constexpr int kBoardEffects = 30;

// Through the interface's camera.
// These two lie among the board's layers: one darkens the backdrop, the other glows round a crowded tray.
inline constexpr int kDarkerFade = 4;
inline constexpr int kRedGlow = 6;
// The swipe indicator, over the board.
inline constexpr int kLessons = 40;
// The views and popups, and between them the bottom menu.
inline constexpr int kScreens = 100;
// The top bar.
inline constexpr int kBars = 110;
// Flying rewards.
inline constexpr int kOnTop = 120;
inline constexpr int kTutorial = 130;
inline constexpr int kConsole = 140;
inline constexpr int kConsent = 150;

}  // namespace Vaskel::Layers
