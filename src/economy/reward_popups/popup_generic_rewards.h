// Shows any rewards, out of a chest or a gift if asked to, and credits them however it is closed.
#pragma once

#include <optional>
#include <string>

#include "economy/rewards/rewards_ledger.h"
#include "engine/text/text_style.h"
#include "ui/screens/popup_screen.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class ChestVisualProp;
class RewardsDisplayer;

enum class RewardVisual { None, Chest, Gift };

struct GenericRewardsLook {
  const Sprite* CustomChestSprite = nullptr;
  const Sprite* CustomChestOpenSprite = nullptr;
  std::string OptionalDescription;
  // The title's outline and shadow, in place of the ribbon's.
  std::optional<TextMaterial> TitleMaterial;
};

//   co_await UIManager::ShowScreenWithResponse<PopupGenericRewards>(
//       [this](PopupGenericRewards& popup) { popup.Setup(_owed, title, RewardVisual::Chest); });
class PopupGenericRewards : public PopupScreen {
 public:
  // The texts are translated already.
  void Setup(OwedRewards& rewards, const std::string& title, RewardVisual visual,
             const GenericRewardsLook& look = {});
  void ClaimRewards();

 protected:
  void OnBuild() override;
  void OnClosed() override;

 private:
  void DisplayFrom(const Node& source);
  Task<> RevealTitleThenButtons();

  ChestVisualProp* _chestRewardsDisplayer = nullptr;
  ChestVisualProp* _giftRewardsDisplayer = nullptr;
  RewardsDisplayer* _rewardsDisplayer = nullptr;
  Node* _buttonsHolder = nullptr;
  Node* _titleHolder = nullptr;
  Label* _titleText = nullptr;
  TextMaterial _defaultTitleMaterial;
  Label* _optionalDescriptionText = nullptr;
  Handle<OwedRewards> _displayedRewards;
  RewardsCollection::VisualSources _visualRewardsSources;
  Task<> _revealing;
};

}  // namespace Vaskel
