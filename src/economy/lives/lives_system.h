// The player's lives, one of which it costs to give a level up.
#pragma once

#include "core/services/late_start_system.h"

namespace Vaskel {

class LivesSystem : public LateStartSystem {
 public:
  void Register() override;

  int Lives() const;
  bool HasLives() const { return Lives() > 0; }
  void LoseLife();
};

}  // namespace Vaskel
