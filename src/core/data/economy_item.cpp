#include "core/data/economy_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/tools/extentions.h"

namespace Drovane::DataSystem {

void EconomySourceIntDataSO::Increment(int added, Node* source, bool silent) {
  const int base = std::max(Total(), 0);
  const int total = GrownCount(base, added);
  // What a counter shows flying in is what was added.
  Publish({total, added > 0 ? total - base : added, source, silent});
}

void EconomySourceIntDataSO::Set(int amount, Node* source, bool silent) {
  Publish({amount, 0, source, silent});
}

// The source is forgotten afterwards, so that a later Invoke doesn't fly the reward again.
void EconomySourceIntDataSO::Publish(SourceInt value) {
  TDataSubscribableSO::Set(std::move(value));
  _value.Source = nullptr;
}

const Sprite* EconomySourceIntDataSO::GetPresentationIcon(int amount) const {
  for (const auto& [upTo, icon] : PresentationAmountIcon) {
    if (amount <= upTo) return icon;
  }
  return PresentationAmountIcon.empty() ? Icon : PresentationAmountIcon.front().Value;
}

std::string EconomySourceIntDataSO::GetPresentationAmount(int amount) const {
  return PresentationAmountAsTime ? Extentions::FormatTime(std::chrono::minutes(amount), false)
                                  : fmt::format("x{}", amount);
}

}  // namespace Drovane::DataSystem
