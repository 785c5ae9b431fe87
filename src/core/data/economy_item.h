// Something that the player has an amount of: coins, stars, lives, each power-up.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/sound_clip.h"
#include "core/data/data_assets.h"
#include "core/tools/pair.h"
#include "engine/scene/node.h"

namespace pluck {
struct Sprite;
}

namespace Drovane::DataSystem {

// The most of anything that the player can hold, and the highest level index. A saved count is held to it as
// it is loaded, and every count as it grows, so that what is shown and saved is what comes back. It leaves
// room to count on without overflow.
inline constexpr int kHighestCount = 1'000'000'000;

// A count from 0 after `added` more: never past kHighestCount, and never lowered by a gain.
constexpr int GrownCount(int count, int added) {
  if (added <= 0) return count + added;
  return count >= kHighestCount ? count : count + std::min(added, kHighestCount - count);
}

// An item's amount, and how the last change of it is to be shown.
struct SourceInt {
  int Total = 0;
  // Negative when spent, 0 after a plain Set.
  int IncludedIncrement = 0;
  // Where the flying reward starts; empty when nothing flies.
  Handle<Node> Source;
  // To be shown without animation.
  bool Silent = false;
};

class EconomySourceIntDataSO : public TDataSubscribableSO<SourceInt> {
 public:
  // Items with the same Id are the same item.
  std::string Id;
  // A term.
  std::string Name;
  const Sprite* Icon = nullptr;
  SoundID ArriveSound = SoundID::None;
  // Each icon is for amounts up to its key.
  std::vector<Pair<int, const Sprite*>> PresentationAmountIcon;
  // The amount is a number of minutes.
  bool PresentationAmountAsTime = false;

  int Total() const { return Value().Total; }
  // Whether `added` more would still be held in full.
  bool HasRoomFor(int added) const { return added <= 0 || added <= kHighestCount - std::max(Total(), 0); }

  // A total that isn't positive is a marker (unlimited, not joined), so `added` replaces it. The total grows
  // no further than kHighestCount.
  void Increment(int added, Node* source, bool silent = false);
  void Increment(int added, bool silent = false) { Increment(added, nullptr, silent); }
  void Set(int amount, Node* source = nullptr, bool silent = false);

  const Sprite* GetPresentationIcon(int amount) const;
  // "x5", or "30m" for a time.
  std::string GetPresentationAmount(int amount) const;

 private:
  void Publish(SourceInt value);
};

}  // namespace Drovane::DataSystem
