/*
 * Picks three free cubes of one kind and destroys them one after another. Execute spends the use
 * through the base class, takes the targets from ChooseTargets and starts Strike, a coroutine that
 * can go on after Execute has returned. Strike blocks cube taps while it runs and ends with the
 * checks of the board and the tray.
 */
#include "economy/effects/boosters/booster_lightning.h"

#include <algorithm>
#include <limits>

#include "board/cube/cube_element.h"
#include "board/shape/shape_analyzer.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "board/tray/tray.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/level_in_play.h"
#include "core/tools/debug_log.h"
#include "core/tools/sorting.h"
#include "economy/effects/cubes_set.h"
#include "economy/effects/effect_visuals.h"
#include "engine/base/random.h"

namespace Vaskel {
namespace {

constexpr Seconds kBetweenStrikes = 200ms;
// The kind is drawn from the third of them that lies nearest to the player.
constexpr int kFrontShare = 3;

float NearestDepth(const CubesSet& set) {
  float depth = std::numeric_limits<float>::max();
  for (const CubeElement* cube : set.Cubes) depth = std::min(depth, cube->Tr().Position().z);
  return depth;
}

std::vector<Handle<CubeElement>> ChooseTargets() {
  std::vector<CubesSet> sets = CubesSet::GroupFreeCubes();
  // Every set left has enough cubes for a match, so the kMatchLength cubes taken below exist.
  std::erase_if(sets, [](const CubesSet& set) { return set.VisiblesAmount == 0 || !set.HasTrio(); });
  if (sets.empty()) return {};
  StableSortBy(sets, NearestDepth);
  // The sets are in order of depth here. Seven sets pass 7 / 3 = 2 as the upper bound; one or two
  // pass 0.
  const CubeList& cubes = sets[Random().Range(0, static_cast<int>(sets.size()) / kFrontShare)].Cubes;
  return {cubes.begin(), cubes.begin() + SlotRules::kMatchLength};
}

Task<> Strike(const Object& /*attempt*/, std::vector<Handle<CubeElement>> targets, Prefab destroyFx) {
  auto& board = Get<ShapeDisplayer>();
  for (const Handle<CubeElement>& cube : targets) cube->SetInteractive(false);
  // Lives in the coroutine's frame, so it lasts through the waits until Strike ends, on either
  // path.
  const TapGate::Hold noTaps = Get<ShapeInputHandler>().AllowCubeInteraction.Block();
  DebugLog::Text("light - interaction false");

  for (const Handle<CubeElement>& cube : targets) {
    // A target may vanish during a wait; the strike then ends early, without the checks below.
    if (!cube) co_return;
    cube->DeathByLightning = true;
    GameActionsFlags::CubeCollected().Invoke(*cube);
    board.TryDestroyCube(*cube, destroyFx);
    co_await Delay(kBetweenStrikes);
  }
  DebugLog::Text("light - interaction true");

  // No merge follows, so nothing else would notice that these were the last cubes, or the last free ones.
  ShapeAnalyzer::DoSurfaceTest(board.CubesArray());
  Get<Tray>().CheckGameHasSolution();
  Get<Tray>().VisualCheckBarAvailability();
}

}  // namespace

BoosterLightningSO::BoosterLightningSO(const Json& json, const ContentReader& content)
    : GameEffectSO(json, content), _cubeDestroyFX(EffectVisuals::LightningStrike()) {}

bool BoosterLightningSO::Execute(Node* fromItem, bool free) {
  GameEffectSO::Execute(fromItem, free);
  std::vector<Handle<CubeElement>> targets = ChooseTargets();
  if (targets.empty()) return false;
  Strike(Get<LevelInPlay>().Attempt(), std::move(targets), _cubeDestroyFX);
  PlayEffectSound();
  return true;
}

}  // namespace Vaskel
