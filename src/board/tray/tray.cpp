/*
 * Connects the tray to the rest of the game: the state machine, the board, the sounds, the haptics
 * and the road feature. A cube enters through TryCollectCube, which lets the base row place it and
 * then takes it off the board; RevertCubes sends cubes the opposite way. Changes in room reach
 * OnRoomChanged, and ReportRoom turns them into the full and empty events, but only during active
 * play. A full or empty tray seen during a pause or a continue is remembered in _reportOnResume
 * and checked again when play begins. The state handlers show, hide and clear the tray.
 */
#include "board/tray/tray.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_info.h"
#include "board/shape/late_shape_regrouping.h"
#include "board/shape/shape_analyzer.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "board/tray/merge_effect.h"
#include "board/tray/tray_slot.h"
#include "core/audio/sound_manager.h"
#include "core/bridge/haptics_proxy.h"
#include "core/config/game_configuration.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/combo/combo_box_handler.h"
#include "economy/effects/game_effects_db.h"
#include "economy/power_ups/tray_slot_extra_slot.h"
#include "features/road/road_system.h"
#include "ui/displays/image_amount_pop_fx.h"
#include "ui/game/fixed_effects_holder.h"

namespace Vaskel {
namespace {

constexpr Seconds kRoadPopTime = 2s;
constexpr Seconds kRevertStagger = 0.03s;

}  // namespace

void Tray::OnCreate() {
  GameServiceLocator::Register(*this);
  _holder->SetActive(false);
}

void Tray::OnStart() {
  auto& states = Get<StateMachine>();
  states.OnTrayAlmostFull.Set(false);
  _traySlotExtraSlot->Setup(Get<GameConfiguration>().PowerUpsDB->PowerUpExtraSlot);
  // PREPARE and BEGIN are two steps of one state change. A reset uses both: the tray is cleared in
  // the first and shown in the second. A continue shows the tray without clearing it, so the cubes
  // in it are kept.
  states.StartingContinue.SubscribePrepare(this, &Tray::StartingContinue_PREPARE);
  states.StartingReset.SubscribePrepare(this, &Tray::StartingReset_PREPARE);
  states.StartingReset.SubscribeBegin(this, &Tray::StartingReset_BEGIN);
  states.ActivePlay.SubscribeBegin(this, &Tray::ActivePlay_BEGIN);
  states.GameEnded.SubscribePrepare(this, &Tray::GameEnded_PREPARE);
  states.Menu.SubscribePrepare(this, &Tray::Menu_PREPARE);
}

void Tray::StartingContinue_PREPARE() {
  _holder->SetActive(true);
}

void Tray::StartingReset_PREPARE() {
  Reset();
}

void Tray::StartingReset_BEGIN() {
  _holder->SetActive(true);
}

void Tray::ActivePlay_BEGIN() {
  // The exchange lowers the flag before the check runs, so one remembered change leads to one
  // check, and a later resume does nothing unless ReportRoom has raised the flag again.
  if (std::exchange(_reportOnResume, false)) VisualCheckBarAvailability(true);
}

void Tray::GameEnded_PREPARE() {
  Get<StateMachine>().OnTrayAlmostFull.Set(false);
  _holder->SetActive(false);
}

void Tray::Menu_PREPARE() {
  _holder->SetActive(false);
}

void Tray::Reset() {
  _traySlotExtraSlot->IsActivated = false;
  Clear();
  // Comes after Clear, so that a room report raised while the slots are being emptied can't
  // outlive the reset. RefreshState is last because the extra slot has to show the state that was
  // set above.
  _reportOnResume = false;
  Get<StateMachine>().OnTrayAlmostFull.Set(false);
  _traySlotExtraSlot->RefreshState();
}

bool Tray::TryCollectCube(CubeElement& cube, TrayCollectBehaviour collectBehaviour, bool delay) {
  // Placement comes first because it alone can refuse. Until it has succeeded, neither the board
  // nor any listener has heard of the cube, which is what lets a refusal leave everything as it
  // was.
  const Outcome outcome = PlaceCube(cube, {.Behaviour = collectBehaviour, .Delay = delay});
  if (outcome == Outcome::Refused) return false;

  auto& board = Get<ShapeDisplayer>();
  // The cube leaves the board before the events, the regrouping and the surface test, so that all
  // of them work on a board without it.
  board.RemoveCube(cube);
  GameActionsFlags::CubeCollected().Invoke(cube);
  if (outcome == Outcome::Matched) {
    GameActionsFlags::MatchMade().Invoke();
    LateShapeRegrouping::Try();
  }
  ShapeAnalyzer::DoSurfaceTest(board.CubesArray());
  PlaySound(&SoundCatalogue::GameplayTap);
  return true;
}

void Tray::ShowMergeFeedback(CubeElement& middle, Vec3 position) {
  // A meter that is not available yet counts nothing.
  PlayMergeSound(Has<ComboBoxHandler>() ? Get<ComboBoxHandler>().CurrentLevelStageIndex() : 0);
  HapticsProxy::PlayLightTap();
  middle.LinkedSymbol()->OnMerge(middle);
  const auto& effects = Get<FixedEffectsHolder>();
  effects.SpawnEffect(MergeBurst(), position, kMergeBurstTime);

  // From here on it is about the road only. A symbol that the road doesn't count has had its
  // sound, tap and burst by now, and gets no amount popup.
  if (!Get<RoadSystem>().CountsMerge(middle.LinkedSymbol())) return;
  Node& pop = effects.SpawnEffect(Prefab::Of<ImageAmountPopFX>(), position, kRoadPopTime);
  const SkinMetadata& skin =
      middle.LinkedSymbol()->FaceImageSkins.at(static_cast<std::size_t>(middle.LinkedSkinIndex()));
  pop.GetComponent<ImageAmountPopFX>()->Setup(skin.FaceImage, RoadSystem::kItemsPerMerge);
}

const ShapeDisplayerConfiguration& Tray::Config() const {
  return *Get<GameConfiguration>().ShapeDisplayerConfig;
}

std::vector<CubeElement*> Tray::BoardCubes() const {
  return Get<ShapeDisplayer>().GetCubesList();
}

int Tray::BoardCubesLeft() const {
  return Get<ShapeDisplayer>().CubesLeft();
}

void Tray::OnRoomChanged(int freeSlots, bool almostFull) {
  ReportRoom(freeSlots);
  Get<StateMachine>().OnTrayAlmostFull.Set(almostFull);
}

void Tray::ReportRoom(int freeSlots) {
  auto& states = Get<StateMachine>();
  // The magnet's first cubes may fill the tray a moment before its last one makes the match.
  const bool isFull = freeSlots == 0 && std::ranges::none_of(GetCubes(), &CubeElement::SetToDie);
  const bool isEmpty = freeSlots == SlotsCountSafe();
  // Outside active play no event is sent. In these two states the newest report decides the flag:
  // a tray that fills during a pause raises it, and one that then gets a free slot, without being
  // empty, lowers it again.
  if (states.IsIn(states.Pause) || states.IsIn(states.StartingContinue)) _reportOnResume = isFull || isEmpty;
  if (!states.IsIn(states.ActivePlay)) return;

  _reportOnResume = false;
  if (isFull) {
    states.OnTrayFull.Invoke();
  } else if (isEmpty) {
    states.OnTrayEmpty.Invoke(_lastShapeCubeCount);
  } else if (freeSlots == 1 && !_highlight->IsActiveSelf()) {
    // The warning is for the last free slot, and is left out while the highlight is already
    // active, so it isn't repeated over a visible warning.
    PlaySound(&SoundCatalogue::GameplayBarFilling);
  }
}

bool Tray::RevertCubes(int amount, bool force, bool resetObstacle) {
  auto& board = Get<ShapeDisplayer>();
  int reverted = 0;
  // Counts down to an exact match, so kAllCubes, which is -1, is never reached and the loop runs
  // through the whole row. An amount of 0 takes nothing.
  for (int index = SlotsCountSafe() - 1; index >= 0 && reverted != amount; --index) {
    const Handle<CubeElement> cube = _traySlots[index]->LinkedCube;
    // Skipped cubes don't count towards the amount. With cubes in slots 0 to 4, the one in slot 3
    // still flying, and an amount of 3, the cubes of slots 4, 2 and 1 go, after delays of 0, 0.03
    // and 0.06 seconds.
    if (!cube || cube->State() != CubeState::idle || (cube->SetToDie && !force)) continue;

    _traySlots[index]->LinkedCube = nullptr;
    // The flight's target is a position local to the board, so the cube has to be the board's
    // child before the flight is made.
    board.ReparentCube(*cube);
    const Sequence flight = cube->AnimateFlyRevertToShape(
        kRevertStagger * reverted++, board.GetLocalPosition(cube->Coords()), Config().CubeFlyEase);
    if (resetObstacle) {
      cube->ObstacleInfo->Reset();
    } else {
      // An obstacle that keeps its state gets its visuals back only when the cube has landed.
      flight.AppendCallback([cube] { cube->ObstacleInfo->ApplyVisuals(); });
    }
  }
  VisualCheckBarAvailability();
  return reverted > 0;
}

void Tray::UpdateOccupiedCoords(Vec3Int occupiedCoords, Vec3Int newCoords) {
  for (const TraySlot* slot : _traySlots) {
    // Place changes the coordinates to which a later RevertCubes flies the cube. Without it, the
    // cube would return to a cell that is taken.
    if (slot->LinkedCube && slot->LinkedCube->Coords() == occupiedCoords) slot->LinkedCube->Place(newCoords);
  }
}

}  // namespace Vaskel
