// A burst or a stream of small pictures that face the camera.
#pragma once

#include <string>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace pluck {

// A value drawn anew for each particle.
struct Spread {
  float Min = 0, Max = Min;
};

// Lengths are in the node's own units: canvas units under a canvas. Times are seconds.
struct Emitter {
  // Each particle takes one of the sprites and one of the colours.
  std::vector<std::string> Sprites;
  std::vector<Color> Colors{kWhite};
  bool Additive = false;

  // `Burst` particles after `Delay`, then `Rate` a second for `Duration`, or for ever when it loops.
  float Delay = 0;
  int Burst = 0;
  float Rate = 0;
  float Duration = 0;
  bool Loop = false;

  // Particles begin in this rectangle round the node, `Radius` further along their direction.
  Vec2 Area{0};
  Spread Radius;
  // Degrees anticlockwise from +x.
  Spread Direction{0, 360};
  Spread Speed;
  Vec2 Gravity{0};
  // The rate at which speed is lost.
  float Drag = 0;

  Spread Life{1};
  Spread Size{40};
  Spread Angle{0, 360};
  // Degrees a second.
  Spread Spin;
  // Factors over a particle's life, from 0 to 1.
  Curve SizeOverLife{{0, 1}, {1, 1}};
  Curve AlphaOverLife{{0, 1}, {0.6f, 1}, {1, 0}};
};

class ParticleSystem : public Component {
 public:
  enum class Start { OnPlay, OnEnable };

  explicit ParticleSystem(std::vector<Emitter> emitters, Start start = Start::OnPlay);

  // From the beginning; particles already out live on.
  void Play();
  // Stops emitting.
  void Stop();
  // Removes the particles too, as disabling does.
  void Clear();
  bool IsPlaying() const;
};

}  // namespace pluck
