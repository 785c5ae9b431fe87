// The frost that creeps in from the screen's edges, and over the timer, while time is frozen.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace pluck {
class Image;
}

namespace Vaskel {

class TimerTint;

class FreezeBorder : public Component {
 public:
  struct Parts {
    Image& FrostFadeSprite;
    Image& FrostFadeMask;
    Image& FrostFadeTimerSprite;
    TimerTint& LevelTimerText;
  };

  explicit FreezeBorder(Parts parts) : _parts(parts) {}

  // It comes alive with the game view. Before that there is no frost to fade.
  static void FadeToIceIfShown(bool ice);
  void FadeToIce(bool ice);
  void ResetVisuals();

 private:
  void OnCreate() override;

  Parts _parts;
};

}  // namespace Vaskel
