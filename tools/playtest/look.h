// What a player would see of the game at this moment.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/time.h"
#include "playtest/buttons.h"
#include "playtest/cubes.h"
#include "playtest/hand.h"

namespace pluck {

class Playtest;

struct SeenText {
  std::string Text;
  bool Clipped = false;
};

struct LiveCounts {
  std::size_t Nodes = 0, Tasks = 0, Tweens = 0;
  // Of those nodes, the ones that each screen built so far holds, by class name, and the ones that wait in
  // the effects' pool. A screen is built when it is first shown and then kept, and the pool grows to the
  // busiest moment so far: neither is a leak.
  std::map<std::string, std::size_t> NodesByScreen;
  std::size_t PooledNodes = 0;

  bool operator==(const LiveCounts&) const = default;
};

// Until the game scene is loaded, what belongs to it is empty or 0.
struct Sight {
  bool HasButton(std::string_view path) const;
  bool HasScreen(std::string_view className) const;
  // Some label reads exactly so.
  bool HasText(std::string_view text) const;
  std::vector<std::string> ClippedTexts() const;

  std::string State, Mode;
  int Level = 0, Stage = 0;
  int Coins = 0, Lives = 0;
  Seconds TimeLeft{};
  // Class names; the top screen is last.
  std::vector<std::string> Screens;
  std::size_t StackDepth = 0;
  std::vector<SeenButton> Buttons;
  std::vector<SeenText> Texts;
  std::vector<SeenCube> Cubes;
  // "symbol:skin", from left to right; and the counted slots.
  std::vector<std::string> Tray;
  int TraySlots = 0;
  std::optional<SeenHand> Hand;
  LiveCounts Live;
};

Sight Look(const Playtest& playtest);
// The class name of the top screen; empty while screens are coming or going.
std::string SettledScreen();

}  // namespace pluck
