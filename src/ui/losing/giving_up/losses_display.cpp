#include "ui/losing/giving_up/losses_display.h"

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "economy/lives/lives_system.h"
#include "economy/reward_displays/icon_amount_reward.h"
#include "economy/reward_displays/mini_rewards_collection.h"
#include "economy/win_streak/win_streak_configuration.h"
#include "engine/ui/label.h"
#include "features/road/road_system.h"
#include "ui/displays/image_display.h"
#include "ui/game/idle_horizontal_presenter.h"
#include "ui/localization/script_localization.h"
#include "ui/losing/giving_up/breaking_heart.h"

namespace Vaskel {

void LossesDisplay::Setup() {
  const bool losesLife = Get<LivesSystem>().WouldLoseLife();
  _showsLife = losesLife;
  _followsLives = true;
  Node& life = _breakHeartAnimation->GetNode();
  _breakHeartAnimation->Mend(true);
  // Setup may run repeatedly, so the last run's road items go first. The heart is spared, because
  // _breakHeartAnimation keeps pointing to it.
  Extentions::DestroyChildren(*_basicsHolder, {&life});
  life.SetActive(losesLife);
  const RoadSystem::AccumulatedItems roadItems = Get<RoadSystem>().HasAccumulatedItems();
  if (roadItems) {
    _basicsHolder->AddChild<IconAmountReward>("RoadItems", Centered({0, 0}, {230, 230}))
        .Set(roadItems.Amount, "", roadItems.Event->IconSprite);
  }
  // With neither a life nor road items at stake the row would be an empty page.
  _basicsHolder->SetActive(losesLife || roadItems);

  const WinStreakReward* streak = Get<GameConfiguration>().WinStreakConfig->GetCurrentRewards();
  _winStreakHolder->SetActive(streak != nullptr);
  if (streak) {
    _crownDisplay->Set(streak->CrownSprite);
    _miniRewards->Set(streak->Boosters);
  }

  const bool hasPages = _basicsHolder->IsActiveSelf() || _winStreakHolder->IsActiveSelf();
  _holder->SetActive(hasPages);
  _progressOnly->SetActive(!hasPages);
  // The streak's page speaks for itself: the words name a life only when one will be taken.
  _detailsText->SetTerm(losesLife ? ScriptTerms::Quit___Last_chance::quit_confirm_progress_life
                                  : ScriptTerms::Quit___Last_chance::quit_confirm_progress);
  // Comes after the pages have been switched on or off, as BreakHeart does it too.
  _horizontalPresenter->Setup();
}

void LossesDisplay::OnUpdate() {
  // Compares with the answer last shown, so the children are rebuilt only on a change, not at each
  // update.
  if (_followsLives && Get<LivesSystem>().WouldLoseLife() != _showsLife) Setup();
}

void LossesDisplay::BreakHeart() {
  StopFollowing();
  _winStreakHolder->SetActive(false);
  _horizontalPresenter->Setup();
  _breakHeartAnimation->Break();
}

}  // namespace Vaskel
