/*
 * Plays the win sequence as one coroutine and then picks the screen that follows. Showing the
 * popup resets the stage and starts Celebrate, which lights the stars, reveals the title and the
 * clock, and ends in MoveOn. From there the way leads to the league screen, to the rewards, or
 * straight out of the level. The task is kept in `_celebration`, so that closing or a new showing
 * can cancel a run that is still waiting in a delay.
 */
#include "economy/end_of_level/popup_eol_part1_stars.h"

#include <algorithm>
#include <array>

#include "board/timer/time_system.h"
#include "core/audio/sound_manager.h"
#include "core/config/level_data.h"
#include "core/flow/game_mode_layer.h"
#include "core/flow/level_manager.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "economy/end_of_level/popup_eol_part2_rewards.h"
#include "economy/end_of_level/stars_eop_displayer.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "leagues/league_system.h"
#include "leagues/screens/popup_eol_part2_league.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr std::array kCheers{ScriptTerms::Tutorial::welldone, ScriptTerms::Tutorial::fantastic,
                             ScriptTerms::Tutorial::Amazing, ScriptTerms::Tutorial::Great};
constexpr Seconds kBeforeCheerTime = 500ms;
constexpr Seconds kCheerTime = 1400ms;

constexpr float kTimePunch = 0.1f;
constexpr Seconds kTimePunchTime = 0.5s;
constexpr int kTimePunchVibrato = 2;
constexpr float kTimePunchElasticity = 0.5f;

}  // namespace

void PopupEOLPart1Stars::OnShowScreen() {
  PopupScreen::OnShowScreen();
  // MakeRoomForRewards may have left the stage raised and shrunk, or still moving. Its tweens go
  // first, since a live one would overwrite the pose set here.
  KillTweens(*_stage);
  _stage->SetLocalPosition(Vec3(0)).SetLocalScale(1);
  _celebration.Cancel();
  _celebration = Celebrate();
}

void PopupEOLPart1Stars::OnClosed() {
  PopupScreen::OnClosed();
  _celebration.Cancel();
}

Task<> PopupEOLPart1Stars::Celebrate() {
  PlaySound(&SoundCatalogue::UIWin);
  Node& title = _titleText->GetNode().SetActive(false);
  Node& clock = _timeText->GetNode().Parent()->SetActive(false);
  _titleText->SetTerm(CosmeticRandom().Pick(kCheers));
  // Clamped at zero and rounded up to whole seconds: 12.3 s left is shown as 13 s.
  const Seconds timeLeft = std::max(Get<TimeSystem>().RemainingTime(), Seconds(0));
  _timeText->SetText(Extentions::FormatTime(std::chrono::ceil<std::chrono::seconds>(timeLeft), true));

  const auto entry = _levelManager->PendingEarnedLevelRewards().HasStars();
  const int stars = entry ? entry->Value : 0;
  // A hard level's stars have been doubled already.
  const bool isHard = GameModeLayer::Get().GetCurrentLevelData().Level.HardLevel;
  // An entry of 6 on a hard level lights 3 stars and 3 bonus stars; an entry of 3 on another level
  // lights 3 and no bonus.
  co_await _starsEOPDisplayer->Display(isHard ? stars / 2 : stars, isHard ? stars / 2 : 0);
  co_await Delay(kBeforeCheerTime);

  title.SetActive(true);
  clock.SetActive(true);
  TweenPunchScale(_timeText->GetNode(), Vec3(kTimePunch), kTimePunchTime, kTimePunchVibrato,
                  kTimePunchElasticity);
  co_await Delay(kCheerTime);
  MoveOn();
}

void PopupEOLPart1Stars::MoveOn() {
  // On this path the pending rewards, stars included, are left as they are.
  if (Get<LeagueSystem>().IsUnlocked()) {
    PopupEOLPart2League::Open();
    return;
  }
  RewardsCollection& earned = _levelManager->PendingEarnedLevelRewards();
  // `earned` is a reference to the pending collection. The stars are claimed before the test for
  // emptiness, so that a level which earned nothing else skips the rewards screen.
  if (const auto stars = earned.HasStars()) earned.ClaimAndClear(stars);
  if (earned.IsEmpty()) {
    FlagCollectedAndExitScreen();
    return;
  }
  MakeRoomForRewards();
  UIManager::ShowScreen<PopupEOLPart2Rewards>(&PopupEOLPart2Rewards::DoDisplayFlow);
}

void PopupEOLPart1Stars::FlagCollectedAndExitScreen() {
  GameActionsFlags::EndRewardsCollected().Invoke();
  _levelManager->LeaveWonLevel(LevelManager::AfterWin::ByLevel);
}

}  // namespace Vaskel
