/*
 * Runs a popup that shows owed rewards and pays them on closing. Setup resets what the last
 * showing left, then sends the tiles out at once or when the chest or gift opens, while
 * RevealTitleThenButtons holds the buttons back. The claim button only hides the popup: OnClosed
 * does the paying, and passes on the places that Display recorded.
 */
#include "economy/reward_popups/popup_generic_rewards.h"

#include "core/audio/sound_manager.h"
#include "economy/reward_displays/chest_visual_prop.h"
#include "economy/reward_displays/rewards_displayer.h"
#include "economy/reward_popups/reward_stage.h"

namespace Vaskel {
namespace {

// The popup stays at least until the first reward has landed.
constexpr Seconds kLandingTime = 0.5s;

}  // namespace

void PopupGenericRewards::OnBuild() {
  _pauseTutorial = _needsCoinsBar = _needsLivesBar = true;
  _canAddCoins = _canAddLives = false;

  const RewardStage stage = BuildRewardStage(*this, "ClaimRewards");
  _closeBackground = &stage.Background;
  _closeBackground->SetEnabled(true);
  _titleHolder = &stage.Ribbon;
  _titleText = &stage.Title;
  // Kept so that a Setup without a material of its own undoes the one set by an earlier Setup.
  _defaultTitleMaterial = _titleText->Style().Material;
  _optionalDescriptionText = &stage.Description;
  _chestRewardsDisplayer =
      &stage.PropSpot.AddChild<ChestVisualProp>("Chest", Fill(), "icons/chest_gold", "icons/chest_open_gold");
  _giftRewardsDisplayer =
      &stage.PropSpot.AddChild<ChestVisualProp>("Gift", Fill(), "icons/gift_red", "icons/gift_open_red");
  _rewardsDisplayer = &stage.RewardsArea.Add<RewardsDisplayer>();
  _buttonsHolder = &stage.Claim.GetNode();
  stage.Claim.OnClick.Subscribe(this, &PopupGenericRewards::ClaimRewards);
}

void PopupGenericRewards::Setup(OwedRewards& rewards, const std::string& title, RewardVisual visual,
                                const GenericRewardsLook& look) {
  _displayedRewards = rewards;
  _buttonsHolder->SetActive(false);
  _titleText->SetText(title);
  _titleText->SetMaterial(look.TitleMaterial.value_or(_defaultTitleMaterial));
  _optionalDescriptionText->SetText(look.OptionalDescription);
  _chestRewardsDisplayer->SetPictures(look.CustomChestSprite, look.CustomChestOpenSprite);
  _rewardsDisplayer->ClearRewards();
  // Places left from the last showing would otherwise be passed on with the next claim.
  _visualRewardsSources.clear();

  _chestRewardsDisplayer->GetNode().SetActive(false);
  _giftRewardsDisplayer->GetNode().SetActive(false);
  _preventCloseSeconds = kLandingTime;
  if (visual == RewardVisual::None) {
    DisplayFrom(_rewardsDisplayer->GetNode());
  } else {
    ChestVisualProp& prop = visual == RewardVisual::Chest ? *_chestRewardsDisplayer : *_giftRewardsDisplayer;
    // With a prop the tiles come out only once it opens, so the opening time is added to the
    // landing time.
    _preventCloseSeconds += ChestVisualProp::kDramaticOpeningTime;
    PlaySound(&SoundCatalogue::ChestArrive);
    prop.GetNode().SetActive(true);
    // The tiles wait for the prop's trigger and start from its position.
    prop.OnChestOpenTrigger = [this, &prop] {
      PlaySound(&SoundCatalogue::ChestOpen);
      DisplayFrom(prop.GetNode());
    };
  }
  // An earlier reveal that is still waiting would turn the buttons on too soon for the new
  // rewards.
  _revealing.Cancel();
  _revealing = RevealTitleThenButtons();
}

void PopupGenericRewards::DisplayFrom(const Node& source) {
  // The prop's trigger may come after OnClosed has taken the rewards; then there is nothing to
  // show.
  if (!_displayedRewards) return;
  std::vector<RewardsCollection::Entry> shown = _displayedRewards->Items();
  // Only this copy of the list loses the road total. The ledger keeps it, so it is still claimed
  // on closing.
  std::erase_if(shown, [](const auto& reward) { return reward->IsRoadTotal(); });
  _rewardsDisplayer->Display(std::move(shown), {.PresentFromPosition = source.Position(),
                                                .VisualRewardsSources = &_visualRewardsSources,
                                                .ShowBackFx = true});
}

// The minimum display time begins only after Setup has returned.
Task<> PopupGenericRewards::RevealTitleThenButtons() {
  // Switched off for a frame so that the ribbon is activated anew, and pops in, even if it was
  // already showing.
  _titleHolder->SetActive(false);
  co_await NextFrame();
  _titleHolder->SetActive(true);
  co_await WaitWhile([this] { return PreventClose(); });
  _buttonsHolder->SetActive(true);
}

void PopupGenericRewards::ClaimRewards() {
  TriggerHide();
}

void PopupGenericRewards::OnClosed() {
  PopupScreen::OnClosed();
  _revealing.Cancel();
  _buttonsHolder->SetActive(false);
  // The handle is emptied before the claim, so a second close pays nothing.
  if (const auto rewards = std::exchange(_displayedRewards, {}))
    rewards->ClaimAllAndClear(_visualRewardsSources);
}

}  // namespace Vaskel
