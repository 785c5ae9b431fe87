#include "features/road/road_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/time/calendar.h"
#include "core/tools/debug_log.h"
#include "core/tools/text_parsing.h"
#include "economy/rewards/pending_level_rewards.h"
#include "engine/localization/localization.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings_store.h"
#include "features/road/screens/popup_road_unlock.h"
#include "ui/screens/popup_confirmation.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kIntroDelay = 300ms;
constexpr const char* kEventOverTerm = "Road/over";

RoadEventInfo WalkStages(const RoadEventConfig& event, int total) {
  const int last = event.StageCount() - 1;
  int index = 0, rest = total;
  while (index < last && rest >= event.Stage(index).TargetAmount) rest -= event.Stage(index++).TargetAmount;
  const RoadStageRequirement& stage = event.Stage(index);
  return {.Event = &event,
          .Stage = &stage,
          .StageIndex = index,
          .LeftOverRequirements = std::min(rest, stage.TargetAmount),
          .Finished = index == last,
          .Completed = rest >= stage.TargetAmount};
}

bool IsIntroDue(RoadStatus status, bool ignoreSkipped) {
  return status == RoadStatus::SkippedFinal ? ignoreSkipped : status != RoadStatus::Active;
}

RoadStatus AfterDeclining(RoadStatus status) {
  return status == RoadStatus::NeverSaw ? RoadStatus::Skipped1 : RoadStatus::SkippedFinal;
}

// The day on which a run of `event` began, from what its id adds to the event's: "2027_12_28" is a date, and
// "67" the 67th day of the year nearest to `near` on which a run of it begins.
std::optional<DateTime> RunStartDay(const RoadEventConfig& event, std::string_view run, DateTime near) {
  std::vector<int> numbers;
  for (const std::string_view part : Split(run, '_')) {
    const std::optional<int> number = ParseInt(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  if (numbers.size() == 3) return Calendar::MakeDate(numbers[0], numbers[1], numbers[2]);
  if (numbers.size() != 1 || numbers[0] < 1 || numbers[0] > 366) return std::nullopt;
  std::optional<DateTime> nearest;
  const auto distance = [near](DateTime day) { return day > near ? day - near : near - day; };
  for (const int year : {Calendar::Year(near) - 1, Calendar::Year(near), Calendar::Year(near) + 1}) {
    const DateTime day = Calendar::MakeDate(year, 1, numbers[0]);
    if (event.Duration.BeginsOn(day) && (!nearest || distance(day) < distance(*nearest))) nearest = day;
  }
  return nearest;
}

// "moon_67" or "moon_2027_12_28": an event's id, then what the run adds to it. Nothing else is ever saved.
bool IsRunId(std::string_view run) {
  const std::size_t added = run.find_last_not_of("0123456789_") + 1;
  return added > 0 && added < run.size() && run[added] == '_' &&
         run.find_first_of("0123456789", added) != std::string_view::npos;
}

}  // namespace

void RoadSystem::Register() {
  GameServiceLocator::Register(*this);
}

void RoadSystem::OnStart() {
  EconomyRewardLateStartSystem::OnStart();
  SettingsStore& saved = Ports::Current().Settings;
  if (saved.Has(SavedKeys::RoadRun.Text()) && !IsRunId(PlayerData::RoadActiveEventId().Value())) {
    saved.SetAsideUnreadable(SavedKeys::RoadRun.Text());
  }
  KeepProgressOfUnreadableRun();
  EconomySourceItem().Subscribe(this, &RoadSystem::CreditIfNobodyShows);
  auto& states = Get<StateMachine>();
  states.Menu.SubscribePrepare(this, &RoadSystem::FollowLiveEvent);
  // The level begins with the press that leads into it, before its popups and its board.
  states.StartingReset.SubscribePrepare(this, [this] {
    _levelRun = HasActiveEvent() ? PlayerData::RoadActiveEventId().Value() : std::string();
  });
  states.StartingReset.SubscribeBegin(this, [this] {
    FollowLiveEvent();
    Config().AccRoadDataSO.Set(0);
  });
  Config().StateUpdatedEvent.Invoke();
}

EconomySourceIntDataSO& RoadSystem::EconomySourceItem() const {
  return Get<PlayerData>().RoadTotalData;
}

ROADConfig& RoadSystem::Config() const {
  return *Get<GameConfiguration>().RoadConfig;
}

// A joined run keeps the road until its window closes: a festival that opens meanwhile waits for it.
const RoadEventConfig* RoadSystem::HasAvailableEvent() const {
  if (!IsUnlocked()) return nullptr;
  if (const RoadEventConfig* joined = JoinedOpenRun()) return joined;
  const RoadEventConfig* chosen = nullptr;
  for (const RoadEventConfig& event : Config().EventsConfigs) {
    if (event.IsAvailable() && (!chosen || !event.IsRepeating())) chosen = &event;
  }
  return chosen && !IsBeforeJoinedRun(*chosen) ? chosen : nullptr;
}

// A clock set back to a run that began before the joined one mustn't take the player's run from them, nor
// begin another for a moment that has passed already. Until the clock comes back, no road is open.
bool RoadSystem::IsBeforeJoinedRun(const RoadEventConfig& live) const {
  const std::string& run = PlayerData::RoadActiveEventId().Value();
  const RoadEventConfig* saved = SavedRunEvent();
  if (!saved || GetRoadStatus() != RoadStatus::Active || run == live.UniqueLiveID()) return false;
  const DateTime liveStart = Calendar::DateOf(live.Duration.GetTimeLeft().StartedAt);
  const std::optional<DateTime> savedStart =
      RunStartDay(*saved, std::string_view(run).substr(saved->ID.size() + 1), liveStart);
  return savedStart && *savedStart > liveStart;
}

const RoadEventConfig* RoadSystem::JoinedOpenRun() const {
  const RoadEventConfig* saved = SavedRunEvent();
  const bool isOpen = saved && GetRoadStatus() == RoadStatus::Active && saved->IsAvailable() &&
                      saved->UniqueLiveID() == PlayerData::RoadActiveEventId().Value();
  return isOpen ? saved : nullptr;
}

const RoadEventConfig* RoadSystem::HasActiveEvent() const {
  const RoadEventConfig* event = HasAvailableEvent();
  return event && IsJoined(*event) ? event : nullptr;
}

// Items that a won level has yet to hand over belong to the saved run, so a new one waits until they are in.
void RoadSystem::FollowLiveEvent() {
  const RoadEventConfig* event = HasAvailableEvent();
  if (!event) return;
  KeepProgressOfUnreadableRun();
  PlayerString& savedRun = PlayerData::RoadActiveEventId();
  if (std::string run = event->UniqueLiveID(); run != savedRun.Value()) {
    if (Get<PendingLevelRewards>().Earned().HasRoadAccItems()) return;
    savedRun.Set(std::move(run));
    SetStatus(RoadStatus::NeverSaw);
  }
  EconomySourceItem().Icon = event->IconSprite;
  ThemeDataSO& theme = Get<GameConfiguration>().RoadTheme;
  if (theme.Value() != event->RoadTheme) theme.Set(event->RoadTheme);
}

// A joined run keeps the road until its window closes, so progress saved while a run was open is that run's;
// and a stage pays only as the total crosses it, so none of the kept total pays again.
void RoadSystem::KeepProgressOfUnreadableRun() {
  PlayerString& savedRun = PlayerData::RoadActiveEventId();
  if (IsRunId(savedRun.Value()) || GetRoadStatus() != RoadStatus::Active) return;
  if (const RoadEventConfig* open = HasAvailableEvent()) savedRun.Set(open->UniqueLiveID());
}

// "moon_67" is a run of "moon", which may have ended since.
const RoadEventConfig* RoadSystem::SavedRunEvent() const {
  const std::string& run = PlayerData::RoadActiveEventId().Value();
  for (const RoadEventConfig& event : Config().EventsConfigs) {
    const std::string_view start = std::string_view(run).substr(0, event.ID.size() + 1);
    const std::string_view rest = std::string_view(run).substr(start.size());
    if (start == event.ID + '_' && !rest.empty() &&
        rest.find_first_not_of("0123456789_") == std::string_view::npos) {
      return &event;
    }
  }
  return nullptr;
}

bool RoadSystem::IsJoined(const RoadEventConfig& event) const {
  return PlayerData::RoadActiveEventId().Value() == event.UniqueLiveID() &&
         GetRoadStatus() == RoadStatus::Active;
}

RoadStatus RoadSystem::GetRoadStatus() const {
  return static_cast<RoadStatus>(
      std::clamp(EconomySourceItem().Total(), static_cast<int>(RoadStatus::NeverSaw), 0));
}

// Silently, as there is nothing to fly into the widget.
void RoadSystem::SetStatus(RoadStatus status) const {
  EconomySourceItem().Set(static_cast<int>(status), nullptr, true);
}

int RoadSystem::CollectedStored() const {
  return std::max(EconomySourceItem().Total(), 0);
}

// A total of a saved run that is no longer the live one means nothing.
RoadEventInfo RoadSystem::GetActiveEventInfo(int totalAmount) const {
  const RoadEventConfig* event = HasAvailableEvent();
  if (!event || !IsJoined(*event) || totalAmount < 0) return {.Event = event};
  return WalkStages(*event, totalAmount);
}

RoadEventInfo RoadSystem::GetActiveEventInfo() const {
  return GetActiveEventInfo(EconomySourceItem().Total());
}

// Items earned in a run pay its stages, also once it has ended.
RoadSystem::LevelUpRewards RoadSystem::HasPendingLevelUpRewards(int initialAmount, int increment) {
  LevelUpRewards result;
  const RoadEventConfig* run = SavedRunEvent();
  if (!run || initialAmount < 0) return result;

  const RoadEventConfig& event = *run;
  const RoadEventInfo start = WalkStages(event, initialAmount);
  int index = start.Completed ? event.StageCount() : start.StageIndex;
  std::int64_t items = std::int64_t{start.LeftOverRequirements} + increment;
  for (; index < event.StageCount() && items >= event.Stage(index).TargetAmount; ++index) {
    items -= event.Stage(index).TargetAmount;
    result.PendingRewards.Add(event.Stage(index).Reward.ToAmount());
    VaskelManagerProxy::GameAnalyticsRoadEvent(event.ID, index);
  }
  result.ReachedStageIndex = index;
  if (index < event.StageCount()) result.ReachedLeftovers = static_cast<int>(items);
  return result;
}

RewardsCollection RoadSystem::GetStageProgressRewardsAfterDataSet(const SourceInt& progress) {
  const int increment = progress.IncludedIncrement;
  return HasPendingLevelUpRewards(progress.Total - increment, increment).PendingRewards;
}

// The widget listens only while the home view is on top. The home sequence mustn't wait for it otherwise.
void RoadSystem::CreditIfNobodyShows() {
  if (OnAfterEconomyDataUpdated.Count() > 0) return;
  DisplayingRewardsPending = false;
  _stageProgressRewards.ClaimAllAndClear({}, true);
}

// A level that began in the saved run counts for it, wherever the clock has gone since.
const RoadEventConfig* RoadSystem::CountingRun() const {
  if (const RoadEventConfig* live = HasActiveEvent()) return live;
  const bool isLevelRun = !_levelRun.empty() && _levelRun == PlayerData::RoadActiveEventId().Value() &&
                          GetRoadStatus() == RoadStatus::Active;
  return isLevelRun ? SavedRunEvent() : nullptr;
}

const RoadEventConfig* RoadSystem::BoardEvent() const {
  if (const RoadEventConfig* live = HasAvailableEvent()) return live;
  return CountingRun();
}

bool RoadSystem::CountsMerge(const SymbolScriptableObject* forSymbolSet) {
  const RoadEventConfig* run = CountingRun();
  if (!run || run->TargetCube != forSymbolSet || WalkStages(*run, CollectedStored()).Completed) return false;
  Config().AccRoadDataSO.Increment(kItemsPerMerge);
  Get<PendingLevelRewards>().Promised().Add(EconomySourceItem(), kItemsPerMerge);
  DebugLog::Text(fmt::format("Road Acc: {0}", Config().AccRoadDataSO.Total()));
  return true;
}

// They would be paid to the saved run, even if it has ended during the level.
RoadSystem::AccumulatedItems RoadSystem::HasAccumulatedItems() {
  const RoadEventConfig* event = GetRoadStatus() == RoadStatus::Active ? SavedRunEvent() : nullptr;
  return {event, event ? Config().AccRoadDataSO.Total() : 0};
}

Task<> RoadSystem::VerifyAndPresentIntro(bool delayed, bool ignoreSkipped) {
  FollowLiveEvent();
  const RoadEventConfig* event = HasAvailableEvent();
  if (const RoadStatus status = GetRoadStatus(); event && IsIntroDue(status, ignoreSkipped)) {
    if (delayed) co_await Delay(kIntroDelay);
    const auto answer = co_await UIManager::ShowScreenWithResponse<PopupRoadUnlock, RoadJoinResult>(
        [event](PopupRoadUnlock& popup) { popup.Setup(*event); });
    if (answer && answer->Accepted) {
      PlayerData::RoadActiveEventId().Set(answer->Run);
      SetStatus(RoadStatus::Active);
    } else if (answer && answer->EventOver) {
      co_await UIManager::ShowScreenWithResponse<PopupConfirmation>([event](PopupConfirmation& popup) {
        popup.Setup(Translate(event->Name), Translate(kEventOverTerm));
      });
    } else {
      PlayerData::RoadActiveEventId().Set(event->UniqueLiveID());
      SetStatus(AfterDeclining(status));
    }
  }
  Config().StateUpdatedEvent.Invoke();
}

}  // namespace Vaskel
