/*
 * Spreads ice over the surface and inner layers, cracks it as cubes are collected, and explains it
 * to the player after a refused tap. The two reactions share saved settings: OnCubeCollected
 * stores the level where ice first cracked, and ShowTapNotAllowed limits the tooltip to that
 * level.
 */
#include "board/obstacles/ice_obstacle_behaviour.h"

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_effects.h"
#include "board/obstacles/obstacle_info.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "engine/content/json.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings_store.h"
#include "onboarding/onboarding_manager.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

constexpr int kMostHelpTooltips = 2;
constexpr Seconds kHelpTooltipTime = 2500ms;

}  // namespace

IceObstacleBehaviour::IceObstacleBehaviour(const Json& json, const Assets& assets)
    : SingleObstacleBehaviour("ice", json.Only({"unlockMessage", "overlays", "breakCurve"}), assets, kMaxTier,
                              {.TierBroken = ObstacleEffects::IceCracks(),
                               .Freed = ObstacleEffects::IceShatters(),
                               .TapRefused = ObstacleEffects::IceGlints()}) {}

void IceObstacleBehaviour::AppendIceInfos(const Cubes& cubesList, int amount, int tier) const {
  if (amount <= 0) return;
  const Layers layers = SplitByDepth(cubesList);
  const int innerShare = layers.InnerShare(amount);
  PlaceAtRandom(layers.Surface, amount - innerShare, tier);
  PlaceAtRandom(layers.Inner, innerShare, tier);
}

void IceObstacleBehaviour::OnCubeCollected(ObstacleInfo& obstacleInfo,
                                           const CubeElement& collectedCube) const {
  // Where the collected cube was does not matter, unlike with chains: the iced cube only has to be
  // at the surface. A cube destroyed by lightning breaks no ice.
  const bool isExposed = obstacleInfo.ParentCube()->FacesVisibility.IsAtSurface();
  if (obstacleInfo.TierNumber == 0 || !isExposed || collectedCube.DeathByLightning) return;

  BreakTier(obstacleInfo);
  SettingsStore& settings = Ports::Current().Settings;
  // Written once, so later levels do not replace the first.
  if (!settings.Has(SavedKeys::FirstLevelWithIce)) {
    settings.Set(SavedKeys::FirstLevelWithIce, Get<PlayerData>().LevelIndexData.Value());
  }
}

void IceObstacleBehaviour::ShowTapNotAllowed(CubeElement& parentCube) const {
  SingleObstacleBehaviour::ShowTapNotAllowed(parentCube);
  SettingsStore& settings = Ports::Current().Settings;
  const int levelIndex = Get<PlayerData>().LevelIndexData.Value();
  const int timesShown = settings.GetInt(SavedKeys::IceHelpShown);
  // Until a level is saved, the current one serves as the default and the check passes. With level
  // 12 saved, a refusal on level 13 shows no tooltip. The count lets through 0 and 1, so a third
  // tooltip is never shown.
  if (settings.GetInt(SavedKeys::FirstLevelWithIce, levelIndex) != levelIndex ||
      timesShown >= kMostHelpTooltips)
    return;
  settings.Set(SavedKeys::IceHelpShown, timesShown + 1);
  Get<OnboardingManager>().ShowPassingHint(ScriptLocalization::Tutorial::ice_tooltip(), kHelpTooltipTime);
}

}  // namespace Vaskel
