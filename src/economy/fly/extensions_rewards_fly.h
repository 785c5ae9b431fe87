// The flight of one reward icon, the split of an amount into several, and the bounces that greet them.
#pragma once

#include <functional>
#include <optional>

#include "economy/fly/reward_fly_settings.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"

namespace pluck {
class Label;
}

namespace Vaskel {

// Writes a number into a counter's label.
using TextAssignment = std::function<void(Label&, int)>;

namespace ExtensionsRewardsFly {

Node& NoPoolGetObject(const Prefab& prefab, Vec3 position, Node& holder);
void NoPoolDestroyObject(Node& icon, Seconds delay);

}  // namespace ExtensionsRewardsFly

// Where flying icons come from and go to. Left empty, they are made and destroyed.
struct FlyPool {
  std::function<Node&(const Prefab&, Vec3 position, Node& holder)> Take;
  std::function<void(Node&, Seconds delay)> Release;
};

namespace ExtensionsRewardsFly {

struct Flight {
  Vec3 InitialPosition;
  Vec3 FinalPosition;
  const Prefab& RewardPrefab;
  const RewardFlySettingsScriptableObject& Settings;
  Node& Holder;
  FlyPool Pool;
  std::function<void(Node&)> OnInit;
  std::function<void()> OnStartMove;
  std::function<void(Node&)> OnArrive;
};

// Puts one flight on `sequence`, `delay` from its start. Returns when it arrives, less the delay.
Seconds ShowReward3D(const Sequence& sequence, const Flight& flight, Seconds delay = 0s);

struct Fractions {
  int AddedAmount = 0;
  // Already includes the added amount.
  std::function<int()> TotalAmountGet;
  Handle<Label> DestinationText;
  TextAssignment VisualAssignment;
  Handle<Node> IconScaler;
  // Jumps in place of the text.
  Handle<Node> BounceOther;
  std::function<void()> OnFirstFractionFinish;
  std::function<void()> OnFinish;
};

// Puts a copy of `flight` on `sequence` for each piece of the amount. Returns when the first one arrives.
std::optional<Seconds> ShowFractionsPopup(const Sequence& sequence, const Flight& flight,
                                          Fractions fractions);

// Neither of these starts again while it is still running on that node.
void DoFrameScaleReusable(Node& scaler, const RewardFlySettingsScriptableObject& settings);
void SetIncrementBounceReusable(Node& target, float height, Seconds duration,
                                std::function<void()> onFinish = {});

}  // namespace ExtensionsRewardsFly

}  // namespace Vaskel
