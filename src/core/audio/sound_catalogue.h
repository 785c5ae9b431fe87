// Which clip is heard for what, as content/config/sounds.json has it. The configuration holds the one table,
// which SoundManager plays from.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/sound_clip.h"

// The clips that sounds.json names under "clips", each by its member's name. The members below and the
// reader's table are both made from this one list, so that no clip is declared without being read.
#define PLUCK_NAMED_CLIPS(X) \
  X(UITap)                   \
  X(UIPopupOpen)             \
  X(UIPopupClose)            \
  X(UISmallSuccess)          \
  X(Refusal)                 \
  X(AdTrigger)               \
  X(ItemPurchased)           \
  X(GameplayStart)           \
  X(GameplayTap)             \
  X(GameplayBarFilling)      \
  X(GamePlayTimeFinishing)   \
  X(GameplayTutorialWin)     \
  X(TimeSymbolMerge)         \
  X(RegroupBegin)            \
  X(RegroupEnd)              \
  X(CombobarReward)          \
  X(PowerUpUnlock)           \
  X(UIWin)                   \
  X(UILose)                  \
  X(UILoseLife)              \
  X(ChestArrive)             \
  X(ChestOpen)               \
  X(StarsParticles)          \
  X(BarFill)                 \
  X(BarFillRoad)             \
  X(UIPresentSmallReward)    \
  X(UIConArrive)             \
  X(UIStarArrive)            \
  X(UIGemArrive)             \
  X(UIStarsPop)              \
  X(UICoinsPop)              \
  X(UIRewardMove)            \
  X(UISwooshSlide)           \
  X(UIDiceThrow)             \
  X(UIDiceBounce)            \
  X(UITada)                  \
  X(UIRankingLand)           \
  X(LeaderClimbUp)           \
  X(SuccessShow)             \
  X(RankUpSuccess)

namespace Vaskel {

class ContentReader;
class GameConfiguration;
class GameEffectSO;

struct GameEffectSound {
  // The effect's Id.
  std::string GameEffect;
  SoundClip Sound;
};

struct ObstacleSound {
  // The obstacle's Id.
  std::string Obstacle;
  std::vector<SoundClip> SoundByTier;
};

class SoundCatalogue {
 public:
  static std::shared_ptr<SoundCatalogue> Read(const Json& json, const ContentReader& content);
  // Once the effects and the obstacles are read: refuses a sound for one that isn't there, and an obstacle
  // without sounds.
  static void RequireKnownNames(const Json& json, const GameConfiguration& config);

#define PLUCK_CLIP_MEMBER(name) SoundClip name;
  PLUCK_NAMED_CLIPS(PLUCK_CLIP_MEMBER)
#undef PLUCK_CLIP_MEMBER
  // By the combo's count. At least one, as in each playlist.
  std::vector<SoundClip> GamePlayMerges;
  std::vector<SoundClip> BackgroundMusicNormal, BackgroundMusicDailyPuzzle;
  std::vector<GameEffectSound> GameEffectsExecuteSounds;
  std::vector<ObstacleSound> ObstacleExecuteSounds;

  std::optional<SoundClip> GetArriveSound(SoundID type) const;
  std::optional<SoundClip> GetGameEffectSound(const GameEffectSO& effect) const;
  std::optional<SoundClip> GetObstacleSound(std::string_view obstacleId, int tier) const;
};

}  // namespace Vaskel
