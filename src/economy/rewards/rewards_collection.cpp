/*
 * Merges added rewards into unpaid entries and pays entries out through their items' Increment.
 * Entries are shared pointers, so the IsPaid flag set by a claim holds in every list that has the
 * entry, and a clone can't pay it again. Both claims take the entry off the list, then set the
 * flag, then pay.
 */
#include "economy/rewards/rewards_collection.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"
#include "economy/effects/game_effect.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void RewardsCollection::Add(EconomySourceIntDataSO& item, int amount) {
  // A paid entry is passed over, because claims skip it and an amount added to it would never be
  // paid.
  const auto found = std::ranges::find_if(
      _list, [&](const Entry& entry) { return entry->Key->Id == item.Id && !entry->IsPaid; });
  if (found == _list.end()) {
    _list.push_back(std::make_shared<EconomyItemAmount>(item, amount));
  } else {
    int& total = (*found)->Value;
    // Stops at the largest int: a total 5 short of it takes 5 of an amount of 10. A negative total
    // counts as 0 here, so that the subtraction can't overflow.
    total += std::min(amount, std::numeric_limits<int>::max() - std::max(total, 0));
  }
}

RewardsCollection RewardsCollection::Clone() const {
  RewardsCollection clone;
  clone._list = _list;
  return clone;
}

RewardsCollection::Entry RewardsCollection::FindPositive(bool (EconomyItemAmount::*isKind)() const) const {
  const auto found = std::ranges::find_if(_list, isKind);
  return found != _list.end() && (*found)->Value > 0 ? *found : nullptr;
}

RewardsCollection::PowerUpEntry RewardsCollection::HasPowerUp() const {
  for (const Entry& entry : _list) {
    if (auto* effect = dynamic_cast<GameEffectSO*>(entry->Key)) return {entry, effect};
  }
  return {};
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller's pointer may be the list's own.
void RewardsCollection::ClaimAndClear(Entry reward, Node* collectPivot, bool silent) {
  std::erase(_list, reward);
  if (std::exchange(reward->IsPaid, true)) return;
  reward->Key->Increment(reward->Value, collectPivot, silent && !collectPivot);
}

// Each entry leaves the list before it is paid, so that nothing is paid twice when an item's subscriber fails
// or claims this collection itself.
Task<> RewardsCollection::ClaimAllAndClear(VisualSources visualSources, bool skipVisuals) {
  bool claimedAnything = false, flewFromSource = false;
  for (const Entry& entry : std::vector(_list)) {
    // The loop runs over a copy, so an erase that finds nothing means that a subscriber has
    // claimed or cleared the entry meanwhile. An entry of zero or less leaves the list unpaid.
    if (std::erase(_list, entry) == 0 || entry->Value <= 0 || std::exchange(entry->IsPaid, true)) continue;
    DebugLog::CyanText(fmt::format("claim {} : {}", entry->Key->Id, entry->Value));
    Node* source = skipVisuals ? nullptr : visualSources[entry].Get();
    flewFromSource = flewFromSource || source != nullptr;
    if (!source && !skipVisuals) source = &Get<UIManager>().OnTopCanvas();
    entry->Key->Increment(entry->Value, source);
    claimedAnything = true;
  }
  if (flewFromSource) PlaySound(&SoundCatalogue::UICoinsPop);
  if (claimedAnything) co_await Delay(AFTER_CLAIM_DELAY_MS);
}

}  // namespace Vaskel
