/*
 * Builds one chest of the bar with its glow, button, dot, check mark and day count, and shows its
 * state. The slider pushes the state in through Set each time it is set up, and a tap goes back up
 * the node tree to the slider with the index that Set kept.
 */
#include "features/daily_puzzles/screens/daily_puzzles_rewards_stage.h"

#include "engine/animation/animator.h"
#include "features/daily_puzzles/screens/daily_puzzles_rewards_slider.h"
#include "ui/displays/image_display.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void DailyPuzzlesRewardsStage::OnBuild() {
  // The glow and the button share this spot, which is why Chest() can give the glow's node as the
  // chest's place.
  const Placement chestSpot = Centered({0, 106}, {176, 176});
  _availableFXHolder = &kit::Group(*this, "Available", chestSpot);
  kit::Rays(*_availableFXHolder, kit::Sized(300, 300));
  kit::Sparkles(*_availableFXHolder, Fill());

  auto& button = kit::BareButton(*this, "OnTap", chestSpot);
  button.OnClick.Subscribe(this, &DailyPuzzlesRewardsStage::OnTap);
  Node& chest = kit::Group(button, "Chest");
  _imageDisplay = &chest.Add<ImageDisplay>();
  _chestAnimator = &chest.Add<Animator>()
                        .AddState("Idle")
                        .AddState("Jumping", kit::Clips::Poke(chest).Lasting(1.6s).Looping())
                        .When("Available", true, "Jumping")
                        .When("Available", false, "Idle");

  _barIndicator = &kit::Picture(*this, kit::Sized(34, 34), kit::Grey.Of("ui/dot")).GetNode();
  _passedFXHolder = &kit::Picture(*this, Centered({2, 2}, {68, 68}), "icons/check").GetNode();
  _neededAmount = &kit::Term(*this, Centered({0, -56}, {200, 52}), kit::Style::Small.Sized(36), "Daily/Days",
                             {{"COUNT", ""}});
}

void DailyPuzzlesRewardsStage::Set(int stageIndex, int neededAmount, const Sprite* crownSprite,
                                   float crownZoom, bool isPassed, bool isCollected) {
  _stageIndex = stageIndex;
  _neededAmount->SetParameter("COUNT", std::to_string(neededAmount));
  _imageDisplay->Set(crownSprite, crownZoom);
  // A chest not yet reached shows the dot. One reached but not collected shows the check mark,
  // glows and jumps; once collected, it keeps only the check mark.
  _barIndicator->SetActive(!isPassed);
  _passedFXHolder->SetActive(isPassed);
  _availableFXHolder->SetActive(isPassed && !isCollected);
  _chestAnimator->SetBool("Available", isPassed && !isCollected);
}

void DailyPuzzlesRewardsStage::OnTap() {
  // The chest has to stand somewhere below the slider's node; AddChests puts it under the bar.
  GetNode().GetComponentInParent<DailyPuzzlesRewardsSlider>()->OnChestTap(*this, _stageIndex);
}

}  // namespace Vaskel
