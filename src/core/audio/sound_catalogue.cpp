/*
 * Reads the table of sounds from JSON and answers which clip belongs to a reward, an effect or an
 * obstacle. Loading has two stages. Read fills the catalogue and checks the names of the fixed
 * clips at once, while RequireKnownNames checks the ids of effects and obstacles against a
 * configuration that must already hold them. The lookups return an empty optional when there is no
 * sound, which SoundManager takes as nothing to play.
 */
#include "core/audio/sound_catalogue.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "board/obstacles/chain_obstacle_behaviour.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/sticky_behaviour.h"
#include "board/shape/shape_displayer_configuration.h"
#include "core/config/content_reader.h"
#include "economy/effects/game_effect.h"
#include "economy/effects/game_effects_db.h"

namespace Vaskel {
namespace {

// Each row pairs a member's name, as text, with a pointer to that member. A clip added to
// PLUCK_NAMED_CLIPS therefore gets its JSON key and its place in the catalogue together.
#define PLUCK_CLIP_ROW(name) {#name, &SoundCatalogue::name},
constexpr std::pair<std::string_view, SoundClip SoundCatalogue::*> kNamedClips[] = {
    PLUCK_NAMED_CLIPS(PLUCK_CLIP_ROW)};
#undef PLUCK_CLIP_ROW

// A name that the game doesn't look up would leave its sound silent.
void RequireNamed(const Json& json, const std::vector<std::string_view>& names, std::string_view kind) {
  for (const auto& [name, value] : json.Members()) {
    // The failure is raised on the entry itself and lists the accepted names, so a misspelt key
    // can be put right from the message.
    if (std::ranges::find(names, name) == names.end())
      value.Fail(fmt::format("{} ({})", kind, fmt::join(names, ", ")));
  }
}

std::vector<SoundClip> ReadList(const Json& json, const AudioCatalogue& clips) {
  std::vector<SoundClip> list;
  // The 1 is the least number of entries. SoundManager relies on it when it draws a random song,
  // since an empty playlist would have no valid index.
  for (const Json& entry : json.Items(1)) list.push_back(SoundClip::Read(entry, clips));
  return list;
}

}  // namespace

std::shared_ptr<SoundCatalogue> SoundCatalogue::Read(const Json& json, const ContentReader& content) {
  json.Only({"clips", "merges", "music", "effects", "obstacles"});
  const AudioCatalogue& clips = content.GetAssets().Audio;
  auto sounds = std::make_shared<SoundCatalogue>();
  std::vector<std::string_view> names;
  for (const auto& named : kNamedClips) names.push_back(named.first);
  // Looks for names that are too many; the loop below then asks for every name in the table, so
  // the two together tie the JSON to the member list from both sides.
  RequireNamed(json["clips"], names, "the name of a sound that the game plays");
  for (const auto& [name, clip] : kNamedClips) (*sounds).*clip = SoundClip::Read(json["clips"][name], clips);
  sounds->GamePlayMerges = ReadList(json["merges"], clips);
  sounds->BackgroundMusicNormal = ReadList(json["music"]["classic"], clips);
  sounds->BackgroundMusicDailyPuzzle = ReadList(json["music"]["dailyPuzzle"], clips);
  for (const auto& [id, sound] : json["effects"].Members()) {
    // The id is stored unchecked here, because the effects may not be read yet. The same goes for
    // the obstacles below.
    sounds->GameEffectsExecuteSounds.push_back({id, SoundClip::Read(sound, clips)});
  }
  for (const auto& [id, tiers] : json["obstacles"].Members()) {
    sounds->ObstacleExecuteSounds.push_back({id, ReadList(tiers, clips)});
  }
  return sounds;
}

void SoundCatalogue::RequireKnownNames(const Json& json, const GameConfiguration& config) {
  std::vector<std::string_view> effects;
  // The views point into the Ids of the configuration's objects, which outlive this check.
  for (const GameEffectSO* effect : config.PowerUpsDB->WithExtraSlot()) effects.push_back(effect->Id);
  for (const GameEffectSO* effect : config.BoostersDB->GameEffects) effects.push_back(effect->Id);
  RequireNamed(json["effects"], effects, "the id of a power-up or a booster");

  const ShapeDisplayerConfiguration& board = *config.ShapeDisplayerConfig;
  const std::vector<std::string_view> obstacles = {board.ChainObstacleConfig->Id, board.IceObstacleConfig->Id,
                                                   board.StickyBehaviourConfig->Id};
  const Json tiers = json["obstacles"];
  RequireNamed(tiers, obstacles, "the id of an obstacle");
  for (const std::string_view obstacle : obstacles) {
    // Obstacles are stricter than effects: each must have its sounds, whereas an effect without an
    // entry passes and is simply silent.
    if (!tiers.Find(obstacle)) tiers.Fail(fmt::format("the sounds of {}", obstacle));
  }
}

std::optional<SoundClip> SoundCatalogue::GetArriveSound(SoundID type) const {
  switch (type) {
    case SoundID::Coin: return UIConArrive;
    case SoundID::Star: return UIStarArrive;
    case SoundID::Gem: return UIGemArrive;
    case SoundID::StarsPop: return UIStarsPop;
    case SoundID::RewardMove: return UIRewardMove;
    case SoundID::SwooshSlide: return UISwooshSlide;
    case SoundID::CoinsPop: return UICoinsPop;
    // Takes in SoundID::None, so a reward without a sound needs no special case at the caller.
    default: return std::nullopt;
  }
}

std::optional<SoundClip> SoundCatalogue::GetGameEffectSound(const GameEffectSO& effect) const {
  const auto found = std::ranges::find(GameEffectsExecuteSounds, effect.Id, &GameEffectSound::GameEffect);
  return found == GameEffectsExecuteSounds.end() ? std::nullopt : std::optional(found->Sound);
}

std::optional<SoundClip> SoundCatalogue::GetObstacleSound(std::string_view obstacleId, int tier) const {
  const auto found = std::ranges::find(ObstacleExecuteSounds, obstacleId, &ObstacleSound::Obstacle);
  // Tiers count from 0 and are not clamped. With two clips listed, tiers 0 and 1 have a sound, and
  // tier 2 or -1 gives none. The size is taken as a signed number so that it compares properly
  // with a negative tier.
  if (found == ObstacleExecuteSounds.end() || tier < 0 || tier >= std::ssize(found->SoundByTier)) {
    return std::nullopt;
  }
  return found->SoundByTier[static_cast<std::size_t>(tier)];
}

}  // namespace Vaskel
