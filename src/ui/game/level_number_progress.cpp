/*
 * Shows the level's title and, when the level has two or more stages, a bar with one bullet for
 * each stage. News of the stage data or of StartingReset leads to the UpdateVisuals without
 * arguments, which reads the current level from the game mode and passes stage index and count to
 * the overload that draws. Bullets are made when first needed and kept for later levels, so a
 * level with fewer stages hides the surplus.
 */
#include "ui/game/level_number_progress.h"

#include "core/config/level_data.h"
#include "core/flow/game_mode_layer.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/tween/tweens.h"
#include "ui/kit/readouts.h"

namespace Vaskel {
namespace {

constexpr Vec2 kBulletSize{32, 32};
constexpr float kPulseScale = 1.2f;
constexpr Seconds kPulseTime = 1s;
// The title makes room for the bullets.
constexpr float kTitleLift = 22;

}  // namespace

void LevelSectionVisual::OnBuild() {
  _bullet = &kit::Picture(*this, Fill(Insets::All(2)), "ui/dot_grey").GetNode();
  _bulletActive = &kit::Picture(*this, Fill(), "ui/dot_green").GetNode();
}

void LevelSectionVisual::ShowBullet(bool current) {
  // The pulse loops for ever, so it must end before the scale goes back to 1, or it would go on
  // writing its own.
  _seq.Kill();
  _bullet->SetActive(false);
  _bulletActive->SetActive(true).SetLocalScale(1);
  if (current)
    _seq = TweenScale(*_bulletActive, kPulseScale, kPulseTime).SetLoops(kLoopForever, LoopType::Yoyo);
}

void LevelSectionVisual::HideBullet() {
  _seq.Kill();
  _bulletActive->SetActive(false);
  _bullet->SetActive(true);
}

void LevelNumberProgress::OnBuild() {
  constexpr TextStyle kTitle = kit::Style::Title.Sized(58).Aligned(TextAlign::Left);
  _titles = &kit::Group(*this, "Titles", Band(Anchor::Center, 0, 76));
  _levelTitle = &kit::Term(*_titles, Fill(), kTitle, "Home/Level");
  _levelTitleDailyPuzzles = &kit::Text(*_titles, Fill(), kTitle);

  _holder = &kit::Group(*this, "Stages", At(Anchor::Left, {20, -32}, {196, 20}).WithPivot(Anchor::Left));
  _slider = &kit::Bar(*_holder, Fill(), kit::Green);
}

void LevelNumberProgress::OnCreate() {
  GameServiceLocator::Register(*this);
}

void LevelNumberProgress::OnStart() {
  const auto update = [this] { UpdateVisuals(); };
  Get<PlayerData>().LevelStageData.Subscribe(this, update);
  Get<StateMachine>().StartingReset.SubscribeBegin(this, update);
  UpdateVisuals();
}

void LevelNumberProgress::OnUpdate() {
  // The exchange puts -1 back, so a stage set from outside is drawn once and not on every frame.
  if (debugShow >= 0) UpdateVisuals(std::exchange(debugShow, -1), debugShowTotal);
}

void LevelNumberProgress::UpdateVisuals() {
  const IGameModeGetters& mode = GameModeLayer::Get();
  const CurrentLevel current = mode.GetCurrentLevelData();
  mode.SetLevelTitle(*_levelTitle, *_levelTitleDailyPuzzles);
  UpdateVisuals(current.StageIndex, static_cast<int>(current.Level.Stages.size()));
}

void LevelNumberProgress::UpdateVisuals(int current, int total) {
  const bool hasStages = total > 1;
  _holder->SetActive(hasStages);
  _titles->SetAnchoredPosition({0, hasStages ? kTitleLift : 0});
  // A single stage would make gaps 0, and the divisions below need at least 1.
  if (!hasStages) return;

  while (std::ssize(_levelSections) < total)
    _levelSections.push_back(&_holder->AddChild<LevelSectionVisual>("Stage"));
  // Three stages have two gaps: the bullets' anchors lie at 0, 0.5 and 1, and with stage 1 current
  // the bar is filled to 1.5 / 2 = 0.75.
  const auto gaps = static_cast<float>(total - 1);
  for (int stage = 0; LevelSectionVisual * section : _levelSections) {
    section->GetNode()
        .Place(At({static_cast<float>(stage) / gaps, 0.5f}, {}, kBulletSize))
        .SetActive(stage < total);
    // Stages already passed keep the green bullet, but without the pulse.
    stage > current ? section->HideBullet() : section->ShowBullet(stage == current);
    ++stage;
  }
  // Halfway to the next bullet.
  _slider->SetValue((static_cast<float>(current) + 0.5f) / gaps);
}

}  // namespace Vaskel
