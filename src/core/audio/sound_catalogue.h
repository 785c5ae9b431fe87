// Which clip is heard for what, as content/config/sounds.json has it. The configuration holds the one table,
// which SoundManager plays from.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/sound_clip.h"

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

  SoundClip UITap, UIPopupOpen, UIPopupClose, UISmallSuccess, Refusal, AdTrigger, ItemPurchased;
  SoundClip GameplayStart, GameplayTap, GameplayBarFilling, GamePlayTimeFinishing, GameplayTutorialWin;
  SoundClip TimeSymbolMerge;
  SoundClip RegroupBegin, RegroupEnd, CombobarReward, PowerUpUnlock, UIWin, UILose, UILoseLife;
  SoundClip ChestArrive, ChestOpen, StarsParticles, BarFill, BarFillRoad, UIPresentSmallReward;
  SoundClip UIConArrive, UIStarArrive, UIGemArrive, UIStarsPop, UICoinsPop, UIRewardMove, UISwooshSlide;
  SoundClip UIDiceThrow, UIDiceBounce;
  SoundClip UITada, UIRankingLand, LeaderClimbUp, SuccessShow, RankUpSuccess;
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
