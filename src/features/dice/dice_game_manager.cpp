/*
 * Leads one throw of the die from its preparation to the reward popup. PrepareLaunch lays out the
 * faces and lets the die turn idly, Launch throws it, and the thrower's callback starts
 * OnRewardPicked, which records the prize, flies the camera to the face and waits for the popup.
 * The caller's completion callback comes last and may prepare the next throw, which closes the
 * circle.
 */
#include "features/dice/dice_game_manager.h"

#include <utility>

#include "core/audio/sound_manager.h"
#include "core/config/game_configuration.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "features/dice/feature_dice_system.h"
#include "features/dice/popup_feature_dice_reward_open.h"
#include "features/dice/table/dice_thrower.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr float kIdleDegreesPerSecond = 20;
constexpr Seconds kSettledTime = 1000ms;
constexpr Seconds kCameraFlightTime = 0.4s;
constexpr Seconds kShrinkAt = 0.79s;
constexpr Seconds kShrinkTime = 0.15s;
constexpr float kShrunkScale = 0.01f;
constexpr Seconds kPopupAt = 700ms;

}  // namespace

void DiceGameManager::OnBuild() {
  _table = &GetNode().AddChild<DiceTable>("Table");
}

void DiceGameManager::OnCreate() {
  GameServiceLocator::Register(*this);
}

// The screen was taken away in the middle of a throw. What the die had shown by then is in the ledger.
void DiceGameManager::OnDisable() {
  _presenting.Cancel();
  _closeUp.Kill();
}

void DiceGameManager::PrepareLaunch(std::function<void()> onLaunch, std::function<void()> onLaunchCompleted) {
  _onLaunched = std::move(onLaunch);
  _onLaunchCompleted = std::move(onLaunchCompleted);
  // The last close-up may still be moving the camera's nodes or shrinking the die, so it is
  // stopped before the table is reset.
  _closeUp.Kill();
  _table->Reset();

  const auto& dice = Get<FeatureDiceSystem>();
  // Once the free throw is used, the pool that it drew from is left out of the next spread.
  const int excluded =
      dice.IsCollectedFree() ? dice.LastPoolChosen() : FeatureDiceConfigScriptableObject::kNoPool;
  _table->Die().Init(
      Get<GameConfiguration>().FeatureDiceConfig->GetDiceSpread(FacesCube::kFaceCount, excluded));
  if (OnPrepareLaunch) OnPrepareLaunch();
  _localIdleRotation = true;
}

void DiceGameManager::Launch(bool paidWithAd) {
  // The idle turning doubles as the sign that a throw is ready. A second press, or one before
  // PrepareLaunch, finds it false and does nothing, so the callbacks are set by the time they are
  // called.
  if (!std::exchange(_localIdleRotation, false)) return;
  _paidWithAd = paidWithAd;
  _onLaunched();
  _table->Thrower().Launch([this](const FaceReward& won, Node& face, Node& pivot) {
    // The task is kept so that OnDisable can cancel it.
    _presenting = OnRewardPicked(won, face, pivot);
  });
  PlaySound(&SoundCatalogue::UIDiceThrow);
  GameActionsFlags::DiceThrowMade().Invoke();
}

void DiceGameManager::OnUpdate() {
  if (!_localIdleRotation) return;
  Node& pivot = _table->CameraCenteredPivot();
  // The step grows with the frame's time, so the speed does not depend on the frame rate: a frame
  // of 0.05 s turns the pivot by 1 degree.
  pivot.SetLocalRotation(AngleAxis(kIdleDegreesPerSecond * Time::Delta().count(), kUp) *
                         pivot.LocalRotation());
}

Task<> DiceGameManager::OnRewardPicked(FaceReward won, Handle<Node> camLookAt, Handle<Node> camFollow) {
  // The prize is recorded before the first wait, so a cancel during the show does not lose it.
  Get<FeatureDiceSystem>().OnThrowCompleted(won, _paidWithAd);
  Node& die = _table->Die().GetNode();
  _table->SettleFX().GetNode().SetPosition(die.Position());
  _table->SettleFX().Play();
  co_await Delay(kSettledTime);

  _closeUp = Sequence(*this);
  for (const auto& [pivot, goal] :
       {std::pair(&_table->CamFollow(), camFollow), std::pair(&_table->CamLookAt(), camLookAt)}) {
    _closeUp.Insert(0s, TweenMove(*pivot, goal->Position(), kCameraFlightTime));
    _closeUp.Insert(0s, TweenRotate(*pivot, goal->Rotation(), kCameraFlightTime));
  }
  _closeUp.Insert(kShrinkAt, TweenScale(die, kShrunkScale, kShrinkTime)).OnComplete([&die] {
    die.SetActive(false);
  });
  // The wait ends at about 0.7 s, after the 0.4 s camera flight but before the shrinking starts at
  // 0.79 s, so the die vanishes while the popup is already being shown.
  co_await Delay(kPopupAt);

  co_await UIManager::ShowScreenWithResponse<PopupFeatureDiceRewardOpen>([](auto& popup) { popup.Setup(); });
  co_await NextFrame();
  // A copy, since it may prepare the next throw.
  const auto completed = _onLaunchCompleted;
  completed();
}

}  // namespace Vaskel
