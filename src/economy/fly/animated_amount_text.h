// A number with an icon, which counts up and takes flying rewards.
#pragma once

#include <functional>
#include <vector>

#include "economy/fly/extensions_rewards_fly.h"
#include "economy/fly/fly_reward.h"
#include "engine/base/signal.h"
#include "engine/ui/label.h"

namespace Vaskel {

// Positions are world positions on the interface's canvas.
//
//   auto& counter = node.Add<AnimatedAmountText>(AnimatedAmountText::Parts{
//       .Text = &label, .IconScaler = &icon.GetNode(), .Settings = &FlySettings::kCoins,
//       .RewardPrefab = FlyReward::Template("icons/coin", SoundID::Coin)});
class AnimatedAmountText : public Component {
 public:
  struct Parts {
    // May be missing, for a target that shows no number.
    Label* Text = nullptr;
    // What flights aim at, and what bounces. Without it they aim at the counter itself.
    Node* IconScaler = nullptr;
    // Where rewards for this counter may start from. Without it, the counter itself.
    Node* CollectPivot = nullptr;
    const RewardFlySettingsScriptableObject* Settings = &FlySettings::kDefault;
    Prefab RewardPrefab;
  };

  struct FlyOptions {
    // Is handed each flying object before it shows.
    std::function<void(Node&)> RewardFlyInit;
    std::function<void()> OnFinish;
    // The flying objects' parent. Without it, the counter.
    Node* Holder = nullptr;
    FlyPool Pool;
    // In place of the counter's own.
    const RewardFlySettingsScriptableObject* CustomSettings = nullptr;
    // For DisplayFlyingAfterDataSet only.
    TextAssignment VisualAssignment;
    std::function<void()> OnFirstFractionFinish;
  };

  explicit AnimatedAmountText(Parts parts);

  Label& Text() const { return *_text; }
  Node& CollectPivot() const;

  // At once. A new value always wins over a running count or flight.
  void Display(int total);
  // A count or a flight into it is still running.
  bool IsAnimating() const;
  void SafeKillAnimation(int total, int current = -1);
  // Counts from the shown number.
  void DisplayLinear(int total, TextAssignment visualAssignment = {});
  void IncrementAnimatedLinear(const Sequence& sequence, TextAssignment assignment, Seconds delay,
                               Seconds duration);
  static void DefaultTextFormat(Label& text, int value);

  // One icon flies in; the number stays.
  void DisplayFlyingNoSet(Vec3 fromPosition, FlyOptions options);
  // `addedAmount`, which the total already includes, flies in piece by piece.
  void DisplayFlyingAfterDataSet(std::function<int()> totalAmountGetter, int addedAmount, Vec3 fromPosition,
                                 FlyOptions options);

  // At each arrival, for a look of the counter's own.
  Signal<> OnReceive;

 private:
  Sequence NewSequence();
  ExtensionsRewardsFly::Flight FlightFrom(Vec3 position, const FlyOptions& options);
  TextAssignment Tracking(TextAssignment assignment);
  void Receive(Node& flying);

  Handle<Label> _text;
  Handle<Node> _iconScaler;
  Handle<Node> _collectPivot;
  const RewardFlySettingsScriptableObject* _rewardFlySettings;
  Prefab _rewardPrefab;
  int _currentValue = 0;
  int _finalValue = 0;
  // Several fly-ins may run side by side.
  std::vector<Sequence> _textSeqs;
};

}  // namespace Vaskel
