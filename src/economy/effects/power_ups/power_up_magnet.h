// Pulls the cubes that complete a match out of the shape and into the tray.
#pragma once

#include <optional>

#include "board/shape/shape_displayer.h"
#include "economy/effects/game_effect.h"

namespace Vaskel {

class PowerUpMagnetSO : public GameEffectSO {
 public:
  struct Match {
    // In the order in which they are sent.
    CubeList NeededCubes;
    // Those of their kind that wait in the tray.
    CubeList TrayCubes;
  };

  PowerUpMagnetSO(const Json& json, const ContentReader& content) : GameEffectSO(json, content) {}

  bool Execute(Node* fromItem, bool free) override;
  // It prefers a kind that waits in the tray, then a free trio, and last takes cubes out of glued pairs.
  // It changes nothing.
  static std::optional<Match> FindMatch();
};

}  // namespace Vaskel
