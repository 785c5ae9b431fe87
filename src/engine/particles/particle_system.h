// A burst or a stream of small pictures that face the camera.
#pragma once

#include <string>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace pluck {

struct Sprite;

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

// Particles move and scale with the node, but don't turn with it: +y is up on the screen.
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
  // It has more to emit, or particles are still out.
  bool IsPlaying() const;
  std::size_t ParticleCount() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Clear(); }

 private:
  struct Particle {
    const Sprite* Picture;
    Color Tint;
    Vec2 Position, Velocity;
    float Size, Angle, Spin, Life;
    float Age = 0;
  };

  struct Source {
    Emitter Settings;
    std::vector<const Sprite*> Pictures;
    std::vector<Particle> Particles;
    bool Emitting = false;
    bool HasBurst = false;
    // Since Play.
    float Clock = 0;
    // The fraction of a particle that the rate has earned so far.
    float Owed = 0;

    void Move(float delta);
    void Emit(float delta);
    void Spawn(int count);
  };

  void OnUpdate() override;
  void OnDraw(Painter& painter) const override;

  std::vector<Source> _sources;
  Start _start;
};

}  // namespace pluck
