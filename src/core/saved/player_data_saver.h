// Loads the player's data from the settings store, and writes each change back.
#pragma once

namespace Vaskel {

class PlayerData;

class PlayerDataSaver {
 public:
  static void Init(PlayerData& player);
  // Leaves no writer behind.
  static void Disable();
};

}  // namespace Vaskel
