#include "economy/rewards/rewards_ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/config/game_configuration.h"
#include "core/saved/saved_keys.h"
#include "core/tools/text_parsing.h"
#include "engine/engine.h"
#include "engine/ports/settings_store.h"

namespace Vaskel {
namespace {

bool IsOwed(const RewardsCollection::Entry& entry) {
  return entry->Value > 0 && !entry->IsPaid;
}

void AddOwed(RewardsCollection& to, const RewardsCollection& from) {
  for (const auto& entry : from.Items()) {
    if (IsOwed(entry)) to.Add(*entry);
  }
}

// Digits, of which more than an item may hold pay as much as it may.
std::optional<int> OwedAmount(std::string_view digits) {
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return {};
  // Digits that no int holds are such a number.
  return std::min(ParseDigits(digits).value_or(kHighestCount), kHighestCount);
}

}  // namespace

OwedRewards::OwedRewards() : _ledger(RewardsLedger::Current()) {
  std::erase_if(_ledger->_accounts, [](const Handle<OwedRewards>& account) { return !account; });
  _ledger->_accounts.emplace_back(this);
}

OwedRewards::~OwedRewards() {
  if (RewardsLedger* ledger = _ledger.Get()) AddOwed(ledger->_unattended, *this);
}

void OwedRewards::Add(const RewardsCollection& rewards) {
  AddOwed(*this, rewards);
}

RewardsLedger& RewardsLedger::Current() {
  return AppLocal<RewardsLedger>();
}

void RewardsLedger::Restore(const GameConfiguration& config) {
  SettingsStore& store = Ports::Current().Settings;
  _saved = store.GetString(SavedKeys::OwedRewards);
  bool isDamaged = false;
  for (const std::string_view debt : Split(_saved, ',')) {
    if (debt.empty()) continue;
    const std::vector<std::string_view> fields = Split(debt, ':');
    const auto item = fields.size() == 2 ? config.Items.find(fields.front()) : config.Items.end();
    const std::optional<int> amount = item != config.Items.end() ? OwedAmount(fields.back()) : std::nullopt;
    if (amount) {
      _unattended.Add(*item->second, *amount);
    } else {
      Log::Warning(fmt::format("Dropped the unreadable owed reward \"{}\"", debt));
      isDamaged = true;
    }
  }
  // What was read is written anew at the next commit, and the record as it was found is kept aside.
  if (isDamaged) {
    store.SetAsideUnreadable(SavedKeys::OwedRewards);
    _saved.clear();
  }
  // The store keeps a frame whole or not at all, so the debts are always saved together with the change that
  // made or paid them.
  Engine::Current().OnBeforeCommit.Subscribe(this, &RewardsLedger::Save);
}

void RewardsLedger::CreditAll(const std::function<void(RewardsCollection&)>& beforeClaim) {
  const auto credit = [&](RewardsCollection& owed) {
    if (owed.IsEmpty()) return;
    beforeClaim(owed);
    owed.ClaimAllAndClear({}, true);
  };
  // A credit may earn more, as when road items reach a prize.
  do {
    credit(_unattended);
    for (const Handle<OwedRewards>& account : std::vector(_accounts)) {
      if (account) credit(*account);
    }
  } while (OwesAnything());
}

bool RewardsLedger::OwesAnything() const {
  return std::ranges::any_of(_unattended.Items(), IsOwed) ||
         std::ranges::any_of(_accounts, [](const Handle<OwedRewards>& account) {
           return account && std::ranges::any_of(account->Items(), IsOwed);
         });
}

int RewardsLedger::Owed(const EconomySourceIntDataSO& item) const {
  int owed = 0;
  const auto add = [&](const RewardsCollection& collection) {
    for (const auto& entry : collection.Items()) {
      if (IsOwed(entry) && entry->Key->Id == item.Id) owed = GrownCount(owed, entry->Value);
    }
  };
  add(_unattended);
  for (const Handle<OwedRewards>& account : _accounts) {
    if (account) add(*account);
  }
  return owed;
}

void RewardsLedger::Save() {
  _draft.clear();
  const auto write = [this](const RewardsCollection& owed) {
    for (const auto& entry : owed.Items()) {
      if (IsOwed(entry)) fmt::format_to(std::back_inserter(_draft), "{}:{},", entry->Key->Id, entry->Value);
    }
  };
  write(_unattended);
  for (const Handle<OwedRewards>& account : _accounts) {
    if (account) write(*account);
  }
  if (_draft == _saved) return;

  _saved = _draft;
  SettingsStore& store = Ports::Current().Settings;
  _saved.empty() ? store.Delete(SavedKeys::OwedRewards) : store.Set(SavedKeys::OwedRewards, _saved);
}

}  // namespace Vaskel
