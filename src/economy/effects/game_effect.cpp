#include "economy/effects/game_effect.h"

#include "core/audio/sound_manager.h"
#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/content_reader.h"
#include "core/saved/saved_values.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"

namespace Vaskel {

GameEffectSO::GameEffectSO(const Json& json, const ContentReader& content)
    : IconGray(&content.GetAssets().Sprites.Read(json["iconGray"])),
      NeedsDarkness(json.BoolOr("needsDarkness", false)),
      BlocksGameplay(json.BoolOr("blocksGameplay", false)),
      Index(json["index"].Int(0)),
      UnlocksAtLevel(json["unlocksAtLevel"].Int()),
      RewardBOP(json.IntOr("rewardBOP", 0, kUnlimited)),
      RewardEOP(json.IntOr("rewardEOP", 0, 0)),
      ShineOnAlmostFullTray(json.BoolOr("shineOnAlmostFullTray", false)) {
  if (const auto delay = json.Find("delay")) Delay = delay->Duration();
}

bool GameEffectSO::Execute(Node* /*fromItem*/, bool free) {
  if (Total() >= 1 && !free) {
    Increment(-1);
    VaskelManagerProxy::GameAnalyticsRange("level_bonus_used", Id);
    GameActionsFlags::PowerUpUsed().Invoke(Index);
  }
  return true;
}

void GameEffectSO::OnFirstTimeClaim(Node* source) {
  if (Total() <= 0) Set(0);
  PlayerFlag claimed(SavedKeys::GameEffectClaimed.With(Id), false);
  const bool isFirst = !claimed;
  if (isFirst) claimed.Set(true);
  // The first claim comes on top of what was bought before the unlock; a later start of the level only tops
  // the count up to the grant. Unlimited uses would end with the level, so units held are kept instead.
  if (isFirst && RewardBOP > 0) {
    Increment(RewardBOP, source);
  } else if (RewardBOP == kUnlimited ? Total() == 0 : RewardBOP > Total()) {
    Set(RewardBOP, source);
  }
}

void GameEffectSO::PlayEffectSound() const {
  auto& sounds = Get<SoundManager>();
  sounds.PlaySound(sounds.Catalogue().GetGameEffectSound(*this));
}

}  // namespace Vaskel
