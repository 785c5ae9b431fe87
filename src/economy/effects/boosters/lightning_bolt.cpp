/*
 * Draws a jagged, forked bolt from a random point above down to the node's origin. OnEnable picks
 * that point, and Reshape builds the list of segments, at once and again whenever the flicker
 * interval has passed. OnDraw only reads the list. It is emptied when the life is over, so nothing
 * more is drawn until the next OnEnable.
 */
#include "economy/effects/boosters/lightning_bolt.h"

#include "engine/base/random.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace Vaskel {
namespace {

constexpr Seconds kLife = 0.34s;
constexpr Seconds kFadeTime = 0.14s;
// The bolt takes at most six shapes: one at the start, and new ones no sooner than 0.06, 0.12,
// 0.18, 0.24 and 0.30 s.
constexpr Seconds kFlicker = 0.06s;

constexpr float kHeight = 1700;
constexpr float kMostSlant = 420;
constexpr float kTrunkWidth = 17;
// Each halving doubles the segments: 32 for the trunk, and 8 for each of the five forks.
constexpr int kTrunkHalvings = 5;
// How far the middle of a line is pushed aside, as a share of its length.
constexpr float kLeastKink = 0.09f, kMostKink = 0.26f;

constexpr int kForks = 5;
constexpr float kForkWidth = 7;
constexpr int kForkHalvings = 3;
constexpr Vec2 kLongestFork{280, -380};

constexpr Color kHalo = Color::Hex(0x5A3CFF, 0.5f);
constexpr Color kSheath = Color::Hex(0x62D8FF);
// In widths of the core.
constexpr float kHaloReach = 4, kSheathReach = 0.95f, kCoreReach = 0.5f;

float EitherWay(float least, float most) {
  return CosmeticRandom().Range(least, most) * (CosmeticRandom().Range(0, 2) == 0 ? -1.0f : 1.0f);
}

}  // namespace

void LightningBolt::OnEnable() {
  _glow = &GetSprite("shapes/glow");
  _core = &GetSprite("shapes/rounded_12");
  _age = 0s;
  _sky = {EitherWay(0, kMostSlant), kHeight};
  Reshape();
}

void LightningBolt::OnUpdate() {
  _age += Time::Delta();
  if (_age >= kLife) {
    _segments.clear();
  } else if (_age - _shapedAt >= kFlicker) {
    Reshape();
  }
}

void LightningBolt::Reshape() {
  _shapedAt = _age;
  _segments.clear();
  AddJagged({_sky, Vec2(0), kTrunkWidth}, kTrunkHalvings);
  // Counted before the forks are added, so that they branch from the trunk and not from each
  // other.
  const int trunk = static_cast<int>(_segments.size());
  for (int fork = 0; fork < kForks; ++fork) {
    const Vec2 root = _segments[CosmeticRandom().Range(0, trunk)].From;
    const Vec2 reach = kLongestFork * Vec2(EitherWay(0.4f, 1), CosmeticRandom().Range(0.4f, 1.0f));
    AddJagged({root, root + reach, kForkWidth}, kForkHalvings);
  }
}

void LightningBolt::AddJagged(Segment line, int halvings) {
  if (halvings == 0) return _segments.push_back(line);
  const Vec2 along = line.To - line.From;
  // The sideways vector is as long as the line itself, so a line of 1700 is bent by 153 to 442.
  const Vec2 middle = line.From + along / 2.0f + Vec2(-along.y, along.x) * EitherWay(kLeastKink, kMostKink);
  AddJagged({line.From, middle, line.Width}, halvings - 1);
  AddJagged({middle, line.To, line.Width}, halvings - 1);
}

void LightningBolt::OnDraw(Painter& painter) const {
  const Plane plane = painter.PlaneFacingCamera(GetNode());
  // Full until 0.20 s, then falling: 0.27 s gives 0.07 / 0.14 = 0.5.
  const float strength = Clamp01((kLife - _age) / kFadeTime);
  const auto stroke = [&](const Sprite& sprite, Color color, float reach) {
    for (const auto& [from, to, width] : _segments) {
      const float length = glm::distance(from, to);
      const Vec2 margin(width * reach);
      // The margin also reaches past both ends, so neighbouring pieces overlap at the kinks.
      painter.DrawSprite(plane.MovedTo(from).TurnedTo((to - from) / length),
                         {-margin, Vec2(length, 0) + margin}, sprite, color.WithAlpha(color.A * strength));
    }
  };
  stroke(*_glow, kHalo, kHaloReach);
  stroke(*_core, kSheath, kSheathReach);
  stroke(*_core, kWhite, kCoreReach);
}

}  // namespace Vaskel
