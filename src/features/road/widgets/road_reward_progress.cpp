/*
 * Draws one stage as a bar between the item and the prize, and replays a growth over several
 * stages. Setup shows the saved state at once, while AnimateAccumulated lays out one sequence with
 * a time slot for each stage. Both kill the running sequence first, so that its late callbacks
 * can't overwrite newer content. The callbacks hold references to stages of the event, which must
 * outlive the sequence.
 */
#include "features/road/widgets/road_reward_progress.h"

#include <fmt/format.h>

#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"
#include "engine/tween/tweens.h"
#include "features/road/road_look.h"
#include "features/road/road_system.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kStartDelay = 0.5s;
// Inside a slot of 0.6 s the fill runs from 0.01 to 0.46 and the punch from 0.45 to 0.6, so both
// end before the next stage takes over the bar.
constexpr Seconds kStageTime = 0.6s;
// Keeps the fill behind the callbacks at the start of the slot, which empty the bar and change the
// texts.
constexpr Seconds kFillDelay = 0.01s;
constexpr Seconds kFillTime = 0.45s;
constexpr Seconds kPunchTime = 0.15s;
constexpr float kPunchSize = 0.6f;
constexpr int kPunchVibrato = 4;

}  // namespace

void RoadRewardProgress::OnBuild() {
  // Room for the icons at both ends: centred 86 from the edge and 120 wide, the item reaches 146.
  constexpr float kEndRoom = 158;
  const bool hasName = _heading == Heading::EventName;
  if (hasName) {
    _eventName = &RoadLook::Title(*this, Band(Anchor::Center, 44, 58, kEndRoom), kit::Style::Small.Sized(44));
  }
  // With a name above it the bar is thinner and sits lower: it spans -45 to 13, and the name 15 to
  // 73.
  _slider = &kit::Bar(*this, Band(Anchor::Center, hasName ? -16 : 0, hasName ? 58 : 68, kEndRoom));
  ThemeSprite(_slider->Track(), ThemeKey::road_event_bar_frame, ThemeSource::Road);
  ThemeSprite(_slider->Filling(), ThemeKey::road_event_window_bar, ThemeSource::Road);

  kit::Glow(*this, At(Anchor::Left, {86, 0}, {190, 190}), kWhite.WithAlpha(0.55f));
  _requirementIcon = &kit::Picture(*this, At(Anchor::Left, {86, 0}, {120, 120}), {});
  kit::Glow(*this, At(Anchor::Right, {-86, 6}, {190, 190}));
  _rewardIcon = &kit::Picture(*this, At(Anchor::Right, {-86, 10}, {116, 116}), {});
  _rewardAmount = &kit::Text(*this, At(Anchor::Right, {-86, -44}, {140, 54}), kit::Style::Small);
}

Node& RoadRewardProgress::RequirementIconTransform() const {
  return _requirementIcon->GetNode();
}

Node& RoadRewardProgress::RewardIconTransform() const {
  return _rewardIcon->GetNode();
}

RoadEventInfo RoadRewardProgress::Setup() {
  const RoadEventInfo info = Get<RoadSystem>().GetActiveEventInfo();
  // Tests Event and not info itself: before joining, info is false but the event is there to be
  // drawn.
  if (!info.Event) return info;

  _seq.Kill();
  _requirementIcon->SetSprite(info.Event->IconSprite);
  if (_eventName) _eventName->SetTerm(info.Event->Name);
  const RoadStageRequirement& stage = info.Event->Stage(info.StageIndex);
  ShowStage(stage, info.LeftOverRequirements);
  _slider->SetValue(stage.ProgressAt(info.LeftOverRequirements));
  // Has to follow ShowStage, which would put the prize and the count back.
  if (info.Completed) ShowCompleted();
  return info;
}

void RoadRewardProgress::ShowStage(const RoadStageRequirement& stage, int items) {
  // A killed punch may have left the icon at some other scale.
  RewardIconTransform().SetLocalScale(1);
  _rewardIcon->SetSprite(stage.RewardIcon());
  _rewardAmount->SetText(stage.Reward.GetPresentationAmount());
  _slider->Caption().SetText(fmt::format("{0} / {1}", items, stage.TargetAmount));
}

void RoadRewardProgress::ShowCompleted() {
  _rewardIcon->SetSprite("icons/check");
  _rewardAmount->SetText("");
  _slider->Caption().SetTerm("Road/completed");
}

Task<> RoadRewardProgress::AnimateAccumulated(int initialAmount, int increment) {
  auto& road = Get<RoadSystem>();
  const RoadEventInfo start = road.GetActiveEventInfo(initialAmount);
  // Nothing to play without a joined run, or on a road that was already complete.
  if (!start || start.Completed) co_return;
  const RoadSystem::LevelUpRewards growth = road.HasPendingLevelUpRewards(initialAmount, increment);
  DebugLog::Text(fmt::format("has rewards : {0}", static_cast<bool>(growth)));

  _seq.Kill();
  _seq = Sequence(*this);
  Seconds at = 0s;
  // Growing from stage 1 to stage 3 gives slots at 0, 0.6 and 1.2 s: stages 1 and 2 fill up, and 3
  // takes the leftovers.
  for (int index = start.StageIndex; index <= growth.ReachedStageIndex; ++index, at += kStageTime) {
    // A finished road reaches one index past the last stage, where there is no stage to ask for.
    if (index == start.Event->StageCount()) {
      _seq.InsertCallback(at, [this] { ShowCompleted(); });
      continue;
    }
    // The first slot leaves the bar alone, so it fills on from the progress already shown.
    if (index > start.StageIndex) _seq.InsertCallback(at, [this] { _slider->SetValue(0); });
    if (index < growth.ReachedStageIndex) {
      InsertPassedStage(at, start.Event->Stage(index));
    } else {
      InsertReachedStage(at, start.Event->Stage(index), growth.ReachedLeftovers);
    }
  }
  _seq.SetDelay(kStartDelay);
  co_await Delay(at);
}

void RoadRewardProgress::InsertPassedStage(Seconds at, const RoadStageRequirement& stage) {
  // The caption jumps to the full count at once, and the bar then catches up.
  _seq.InsertCallback(at, [this, &stage] { ShowStage(stage, stage.TargetAmount); })
      .Insert(at + kFillDelay, _slider->TweenValue(1, kFillTime).SetEase(Ease::OutBack))
      .Insert(at + kFillTime,
              TweenPunchScale(RewardIconTransform(), Vec3(kPunchSize), kPunchTime, kPunchVibrato));
}

void RoadRewardProgress::InsertReachedStage(Seconds at, const RoadStageRequirement& stage, int items) {
  _seq.InsertCallback(at, [this, &stage, items] { ShowStage(stage, items); });
  // With nothing left over only the texts and the prize change, and the bar stays as it is.
  if (items <= 0) return;
  _seq.Insert(at + kFillDelay,
              _slider->TweenValue(stage.ProgressAt(items), kFillTime).SetEase(Ease::InCubic));
}

}  // namespace Vaskel
