// The level manager's wiring, and what it does for others at any time.
#include "core/flow/level_manager.h"

#include "core/config/game_configuration.h"
#include "core/flow/game_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/tools/flow_scope.h"
#include "economy/shop/spend_coins.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "ui/game/darker_fade.h"

namespace Vaskel {
namespace {

constexpr Seconds kRedGlowFadeTime = 0.5s;

}  // namespace

// Both references are kept, so the fade and the image must outlive the manager.
LevelManager::LevelManager(DarkerFade& darkerFade, Image& redGlowBorderTrayFull)
    : _darkerFade(darkerFade), _redGlowBorderTrayFull(redGlowBorderTrayFull) {}

// Defaulted here and not in the header, where FlowScope is only declared: destroying the
// unique_ptr members needs the full type.
LevelManager::~LevelManager() = default;

void LevelManager::OnCreate() {
  GameServiceLocator::Register(*this);
  GameServiceLocator::Register(_levelRewards);
  GameServiceLocator::RegisterAs<LevelInPlay>(*this);
  _redGlowBorderTrayFull.SetAlpha(0);
}

void LevelManager::OnStart() {
  _stateMachine = &Get<StateMachine>();
  _playerData = &Get<PlayerData>();

  _stateMachine->OnStateAsked.Subscribe(this, &LevelManager::OnStateAsked);
  _stateMachine->Menu.SubscribePrepare(this, &LevelManager::OnMenuPrepare);
  _stateMachine->Menu.SubscribeBegin(this, &LevelManager::OnMenuBegin);
  _stateMachine->StartingContinue.SubscribeBegin(this, &LevelManager::OnStartingContinueBegin);
  _stateMachine->StartingReset.SubscribePrepare(this, &LevelManager::OnStartingResetPrepare);
  _stateMachine->StartingReset.SubscribeBegin(this, &LevelManager::OnStartingResetBegin);
  _stateMachine->GameEnded.SubscribePrepare(this, &LevelManager::OnGameEndedPrepare);
  _stateMachine->GameEnded.SubscribeBegin(this, &LevelManager::OnGameEndedBegin);
  _stateMachine->OnTrayAlmostFull.Subscribe(this, &LevelManager::OnTrayAlmostFullSwitch);
  _stateMachine->OnTrayEmpty.Subscribe(this, &LevelManager::OnTrayEmpty);

  // These counts go into the A/B record that OnGameEndedBegin sends. Power-ups are listed one
  // entry per use, so using index 2 twice leaves two entries.
  GameActionsFlags::ContinueUsed().Subscribe(this, [this] { ++_tally.ContinueAmountUsed; });
  GameActionsFlags::PowerUpUsed().Subscribe(this,
                                            [this](int index) { _tally.PowerUpsUsed.push_back(index); });
  _playerData->CoinsData.Subscribe(this, &LevelManager::OnCoinDataUpdated);
  Get<GameManager>().OnQuitting.Subscribe(this, &LevelManager::OnQuit);
  // Comes last because it reads the saved level and the game mode through the two pointers set
  // above, and may credit rewards.
  SettleLastRun();
}

// A state is entered a frame or more after it was asked for. A flow that went on meanwhile could still win
// the level or open a popup.
void LevelManager::OnStateAsked(GameStateEventSO& state) {
  EndHomeSequence();
  // Other states leave the attempt alone here. StartingContinue needs it to go on, and GameEnded
  // ends it in its own prepare step.
  if (&state == &_stateMachine->Menu || &state == &_stateMachine->StartingReset) EndAttempt();
}

const Object& LevelManager::Attempt() const {
  // The reference is valid even with no attempt: callers then get the scope that has already
  // ended, so they need no null check.
  return _attempt ? *_attempt : FlowScope::Ended();
}

LevelsDBScriptableObject& LevelManager::LevelsDb() const {
  return *Get<GameConfiguration>().LevelsDB;
}

void LevelManager::OnTrayAlmostFullSwitch(bool on) {
  // A fade that is still running is stopped first, or it would pull the alpha against the new one
  // when the tray switches quickly between the two conditions.
  KillTweens(_redGlowBorderTrayFull);
  TweenAlpha(_redGlowBorderTrayFull, on ? 1 : 0, kRedGlowFadeTime);
}

void LevelManager::FadeToDark(bool darken) {
  _darkerFade.FadeToDark(darken);
}

void LevelManager::OnCoinDataUpdated(const SourceInt& coins) {
  // Only spending counts. An increment of -30 raises CoinsSpent by 30, while a gain leaves it as
  // it is.
  if (coins.IncludedIncrement < 0) _tally.CoinsSpent -= coins.IncludedIncrement;
}

bool LevelManager::DoAfterSpend(int coinsAmount, const std::function<void()>& afterSpend, bool showShop) {
  return SpendCoins(coinsAmount, afterSpend, showShop);
}

void LevelManager::SafetyCollectAllPendingRewards() {
  // EndLevel calls this when it skips home, since no home sequence will then fly the rewards in.
  // Quitting and the settling of the last run use it too.
  RewardsLedger::Current().CreditAll(
      [this](RewardsCollection& owed) { OnBeforeSafetyPendingRewardsCollect.Invoke(owed); });
}

}  // namespace Vaskel
