// Plays its node's animation a little after each time that it is enabled.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Vaskel::inline Tools {

// Add it after the Animation.
class AnimationDelayer : public Component {
 public:
  explicit AnimationDelayer(Seconds delay = 0.2s) : _delay(delay) {}

 private:
  void OnEnable() override { PlayLater(); }
  Task<> PlayLater();

  Seconds _delay;
};

}  // namespace Vaskel::inline Tools
