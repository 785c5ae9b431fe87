/*
 * Builds the pieces of a merge: a prefab of particle emitters, a sound picked by combo, and the
 * sequence that draws three cubes together. The time constants tie them to each other, as the
 * burst's later emitters are timed from kMergeTime. MergeCubes hands its sequence back so that the
 * caller can add callbacks at its start and end; it doesn't destroy the cubes itself.
 */
#include "board/tray/merge_effect.h"

#include <algorithm>
#include <vector>

#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "engine/particles/particle_prefab.h"
#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

constexpr Seconds kPauseAfterFlight = 0.15s;
constexpr Seconds kMergeTime = 0.15s;

constexpr Color kGold = Color::Hex(0xFFD23C);
constexpr Color kCream = Color::Hex(0xFFF6D0);

// The burst begins with the merge, and most of it waits for the moment at which the cubes meet.
std::vector<Emitter> BurstEmitters() {
  // 0.15 - 0.03 = 0.12 s, just before the cubes meet. Derived from kMergeTime, so that a longer
  // merge also moves the burst; the glow alone has no delay.
  const float impact = kMergeTime.count() - 0.03f;
  const Curve popAndShrink{{0, 0.4f}, {0.12f, 1}, {1, 0.15f}};
  return {
      {.Sprites = {"shapes/glow"},
       .Colors = {kGold},
       .Additive = true,
       .Burst = 1,
       .Life = {0.5f},
       .Size = {560},
       .SizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0.8f}},
       .AlphaOverLife = {{0, 0}, {0.28f, 1}, {1, 0}}},
      {.Sprites = {"fx/ring"},
       .Colors = {kCream},
       .Delay = impact,
       .Burst = 1,
       .Life = {0.36f},
       .Size = {430},
       .SizeOverLife = {{0, 0.25f}, {0.35f, 0.78f}, {1, 1}},
       .AlphaOverLife = {{0, 1}, {0.4f, 0.8f}, {1, 0}}},
      {.Sprites = {"fx/confetti", "fx/shard"},
       .Colors = {Color::Hex(0xFF5FA8), Color::Hex(0x5FE0FF), Color::Hex(0x8BEA45), kGold},
       .Delay = impact,
       .Burst = 16,
       .Radius = {20, 50},
       .Direction = {25, 155},
       .Speed = {700, 1500},
       .Gravity = {0, -2200},
       .Drag = 2.5f,
       .Life = {0.6f, 0.85f},
       .Size = {36, 56},
       .Spin = {-600, 600}},
      {.Sprites = {"fx/star"},
       .Colors = {kGold, kCream},
       .Delay = impact,
       .Burst = 10,
       .Radius = {30, 55},
       .Speed = {600, 1150},
       .Gravity = {0, -500},
       .Drag = 4.5f,
       .Life = {0.45f, 0.7f},
       .Size = {60, 105},
       .Spin = {-300, 300},
       .SizeOverLife = popAndShrink},
      {.Sprites = {"fx/spark"},
       .Delay = impact,
       .Burst = 1,
       .Life = {0.2f},
       .Size = {320},
       .Angle = {0},
       .Spin = {120},
       .SizeOverLife = popAndShrink},
  };
}

// In the destination's own space, as the match may have set off a regroup, which moves the whole tray.
Tween MoveInto(Node& cube, const Node& destination) {
  // The tweened value is the cube's offset from the destination, which runs to zero. Both nodes
  // are held by reference and have to outlive the tween.
  return TweenTo(
      cube, [&] { return destination.InverseTransformPoint(cube.Position()); },
      [&](Vec3 offset) { cube.SetPosition(destination.TransformPoint(offset)); }, Vec3(0), kMergeTime);
}

}  // namespace

Prefab MergeBurst() {
  return ParticlePrefab("MergeBurst", BurstEmitters());
}

void PlayMergeSound(int matchesInCombo) {
  auto& sounds = Get<SoundManager>();
  const std::vector<SoundClip>& merges = sounds.Catalogue().GamePlayMerges;
  const int highest = static_cast<int>(merges.size()) - 1;
  // With five clips, a combo of 7 plays the clip at index 4. The catalogue has to hold at least
  // one clip for the range to be valid.
  sounds.PlaySound(merges[std::clamp(matchesInCombo, 0, highest)]);
}

Sequence MergeCubes(const Object& owner, Node& before, Node& middle, Node& after, const Node& destination,
                    Seconds flightTime) {
  // Tied to the owner, so that killing the owner's tweens also stops a merge that is waiting or
  // under way.
  Sequence merge(owner);
  // The delay holds back the whole sequence, including callbacks that the caller inserts at 0 s.
  // After a flight of 0.4 s the merge begins at 0.55 s and ends at 0.7 s.
  merge.SetDelay(flightTime + kPauseAfterFlight);
  for (Node* outer : {&before, &after}) {
    merge.Insert(0s, MoveInto(*outer, destination).SetEase(Ease::InBack));
    merge.Insert(0s, TweenScale(*outer, 0.0f, kMergeTime).SetEase(Ease::InQuad));
  }
  // It is there already, unless an earlier merge has yet to slide it into its slot.
  merge.Insert(0s, MoveInto(middle, destination));
  return merge;
}

}  // namespace Vaskel
