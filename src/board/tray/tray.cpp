#include "board/tray/tray.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/dead_end_rescue.h"
#include "board/obstacles/obstacle_info_sticky.h"
#include "board/shape/late_shape_regrouping.h"
#include "board/shape/shape_analyzer.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "board/tray/merge_effect.h"
#include "board/tray/presentation_area.h"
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

using SlotRules::kMatchLength;

constexpr Seconds kRoadPopTime = 2s;
constexpr Seconds kShiftTime = 0.2s;
// After the flight that made the match, so that the merge has the stage to itself.
constexpr Seconds kCloseUpDelay = 0.45s;
constexpr Seconds kRevertStagger = 0.03s;

const ShapeDisplayerConfiguration& Config() {
  return *Get<GameConfiguration>().ShapeDisplayerConfig;
}

}  // namespace

void Tray::OnCreate() {
  GameServiceLocator::Register(*this);
  _holder->SetActive(false);
}

void Tray::OnStart() {
  auto& states = Get<StateMachine>();
  states.OnTrayAlmostFull.Set(false);
  _traySlotExtraSlot->Setup(Get<GameConfiguration>().PowerUpsDB->PowerUpExtraSlot);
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
  // Cubes in the middle of a merge have no slot any more, but are still here.
  KillTweens(*this);
  for (CubeElement* cube : GetNode().GetComponentsInChildren<CubeElement>()) cube->Tr().Destroy();
  for (TraySlot* slot : _traySlots) slot->LinkedCube = nullptr;
  LoadAvailableSlots(false);
  _lastShapeCubeCount = -1;
  _reportOnResume = false;
  Get<StateMachine>().OnTrayAlmostFull.Set(false);
  _highlight->SetActive(false);
  _traySlotExtraSlot->RefreshState();
}

void Tray::LoadAvailableSlots(bool forceCheckAvailability) {
  _traySlots.clear();
  for (TraySlot* slot : GetNode().GetComponentsInChildren<TraySlot>()) {
    slot->GetNode().SetActive(slot->IsAvailable());
    if (slot->IsAvailable() && slot->IsActivated) _traySlots.push_back(slot);
  }
  ArrangeSlots();
  VisualCheckBarAvailability(forceCheckAvailability);
}

std::vector<Handle<CubeElement>> Tray::GetCubes() const {
  std::vector<Handle<CubeElement>> cubes;
  for (const TraySlot* slot : _traySlots) {
    if (slot->LinkedCube) cubes.push_back(slot->LinkedCube);
  }
  return cubes;
}

bool Tray::IsEmpty() const {
  return std::ranges::none_of(_traySlots, [](const TraySlot* slot) { return slot->LinkedCube.Get(); });
}

int Tray::GetAvailableSpaces() const {
  return SlotRules::CountFree(KindsOfFirst(SlotsCountSafe()));
}

int Tray::SlotsCountSafe() const {
  return static_cast<int>(std::ranges::count(_traySlots, false, &TraySlot::IsOverflowSlot));
}

bool Tray::WillMatch(const CubeElement& cube) const {
  return SlotRules::HoldsKind(KindsOfFirst(SlotsCountSafe()), CubeSetKey::Of(cube));
}

bool Tray::HasMatch(int trayIndex) const {
  return SlotRules::HasMatch(KindsOfFirst(SlotsCountAll()), trayIndex);
}

Tray::Kinds Tray::KindsOfFirst(int slotCount) const {
  Kinds kinds(slotCount);
  for (int i = 0; i < slotCount; ++i) {
    if (const auto& cube = _traySlots[i]->LinkedCube) kinds[i] = CubeSetKey::Of(*cube);
  }
  return kinds;
}

bool Tray::TryCollectCube(CubeElement& cube, TrayCollectBehaviour collectBehaviour, bool delay) {
  const int reach = collectBehaviour == TrayCollectBehaviour::Magnet ? SlotsCountAll() : SlotsCountSafe();
  const std::optional<int> index = SlotRules::FindSlot(KindsOfFirst(reach), CubeSetKey::Of(cube));
  if (!index) return false;

  TraySlot& slot = *_traySlots[*index];
  if (slot.LinkedCube) ShiftTrays(*index, 1, 0s);
  cube.SetInteractive(false);
  slot.LinkedCube = cube;
  const Seconds flightTime = StartFlight(cube, slot, collectBehaviour, delay);
  const bool matched = HasMatch(*index);
  if (matched) CollectMatch(*index, flightTime);

  auto& board = Get<ShapeDisplayer>();
  board.RemoveCube(cube);
  GameActionsFlags::CubeCollected().Invoke(cube);
  if (matched) {
    GameActionsFlags::MatchMade().Invoke();
    LateShapeRegrouping::Try();
  }
  ShapeAnalyzer::DoSurfaceTest(board.CubesArray());
  PlaySound(&SoundManager::GameplayTap);
  return true;
}

Seconds Tray::StartFlight(CubeElement& cube, TraySlot& slot, TrayCollectBehaviour collectBehaviour,
                          bool delay) {
  const auto onLanding = [this] { VisualCheckBarAvailability(); };
  if (collectBehaviour == TrayCollectBehaviour::Magnet) {
    const auto [holder, index] = _presentationHolder->GetNextHolder();
    return cube.AnimateFlyToTrayMagnet(slot, holder, index, onLanding);
  }
  if (collectBehaviour == TrayCollectBehaviour::Sticky) {
    const ObstacleInfoSticky* glue = ObstacleInfoSticky::Of(cube);
    const Node& holder = _presentationHolder->GetCustomHolder(glue && glue->IsSourceCube ? 0 : 1);
    return cube.AnimateFlyToTraySticky(slot, holder, delay, onLanding);
  }
  return cube.AnimateFlyToTray(slot, Config(), onLanding);
}

void Tray::ShiftTrays(int fromIndex, int offset, Seconds visualDelay) {
  const auto move = [&](int index) {
    const Handle<CubeElement> cube = std::exchange(_traySlots[index]->LinkedCube, nullptr);
    if (!cube) return;
    TraySlot& destination = *_traySlots[index + offset];
    destination.LinkedCube = cube;
    cube->AnimateShiftTrayTo(destination, kShiftTime, visualDelay, Ease::OutBack);
  };
  if (offset > 0) {
    for (int index = SlotsCountAll() - 1 - offset; index >= fromIndex; --index) move(index);
  } else {
    for (int index = fromIndex; index < SlotsCountAll(); ++index) move(index);
  }
}

void Tray::DoSafetyShiftTray() {
  if (const auto gap = SlotRules::FindGap(KindsOfFirst(SlotsCountSafe())))
    ShiftTrays(gap->From, gap->Offset, 0s);
}

void Tray::CollectMatch(int trayIndex, Seconds visualDelay) {
  std::array<Handle<CubeElement>, kMatchLength> trio;
  const int first = trayIndex + 1 - kMatchLength;
  for (int i = 0; i < kMatchLength; ++i) {
    trio[i] = std::exchange(_traySlots[first + i]->LinkedCube, nullptr);
    trio[i]->SetToDie = true;
  }
  ShiftTrays(trayIndex + 1, -kMatchLength, visualDelay + kCloseUpDelay);

  const Node& destination = _traySlots[first + 1]->Holder3D();
  MergeCubes(*this, trio[0]->Tr(), trio[1]->Tr(), trio[2]->Tr(), destination, visualDelay)
      .InsertCallback(
          0s, [this, middle = trio[1], &destination] { ShowMergeFeedback(*middle, destination.Position()); })
      .AppendCallback([this, trio] {
        for (const Handle<CubeElement>& cube : trio) cube->Tr().Destroy();
        CheckGameHasSolution();
        VisualCheckBarAvailability();
      });
}

void Tray::ShowMergeFeedback(CubeElement& middle, Vec3 position) {
  // A meter that is not available yet counts nothing.
  PlayMergeSound(Has<ComboBoxHandler>() ? Get<ComboBoxHandler>().CurrentLevelStageIndex() : 0);
  HapticsProxy::PlayLightTap();
  middle.LinkedSymbol()->OnMerge(middle);
  const auto [onCanvas, holder] = Get<FixedEffectsHolder>().GetCanvasPosition(position);
  ObjectPool::Despawn(ObjectPool::Spawn(MergeBurst(), holder, onCanvas, holder.Rotation()), kMergeBurstTime);

  if (!Get<RoadSystem>().CountsMerge(middle.LinkedSymbol())) return;
  Node& pop = ObjectPool::Spawn(Prefab::Of<ImageAmountPopFX>(), holder, onCanvas, holder.Rotation());
  const SkinMetadata& skin =
      middle.LinkedSymbol()->FaceImageSkins.at(static_cast<std::size_t>(middle.LinkedSkinIndex()));
  pop.GetComponent<ImageAmountPopFX>()->Setup(skin.FaceImage, RoadSystem::kItemsPerMerge);
  ObjectPool::Despawn(pop, kRoadPopTime);
}

void Tray::CheckGameHasSolution() {
  RescueFromDeadEnd(Get<ShapeDisplayer>().GetCubesList(), GetCubes());
}

void Tray::VisualCheckBarAvailability(bool force) {
  DoSafetyShiftTray();
  const int freeSlots = GetAvailableSpaces();
  const int changeKey = SlotsCountSafe() - freeSlots + 2 * Get<ShapeDisplayer>().CubesLeft();
  if (!force && changeKey == _lastShapeCubeCount) return;
  _lastShapeCubeCount = changeKey;

  ReportRoom(freeSlots);
  const bool almostFull = SlotRules::IsAlmostFull(KindsOfFirst(SlotsCountSafe()));
  Get<StateMachine>().OnTrayAlmostFull.Set(almostFull);
  _highlight->SetActive(almostFull);
}

void Tray::ReportRoom(int freeSlots) {
  auto& states = Get<StateMachine>();
  // The magnet's first cubes may fill the tray a moment before its last one makes the match.
  const bool isFull = freeSlots == 0 && std::ranges::none_of(GetCubes(), &CubeElement::SetToDie);
  const bool isEmpty = freeSlots == SlotsCountSafe();
  if (states.IsIn(states.Pause) || states.IsIn(states.StartingContinue)) _reportOnResume = isFull || isEmpty;
  if (!states.IsIn(states.ActivePlay)) return;

  _reportOnResume = false;
  if (isFull) {
    states.OnTrayFull.Invoke();
  } else if (isEmpty) {
    states.OnTrayEmpty.Invoke(_lastShapeCubeCount);
  } else if (freeSlots == 1 && !_highlight->IsActiveSelf()) {
    PlaySound(&SoundManager::GameplayBarFilling);
  }
}

bool Tray::RevertCubes(int amount, bool force, bool resetObstacle) {
  auto& board = Get<ShapeDisplayer>();
  int reverted = 0;
  for (int index = SlotsCountSafe() - 1; index >= 0 && reverted != amount; --index) {
    const Handle<CubeElement> cube = _traySlots[index]->LinkedCube;
    if (!cube || cube->State() != CubeState::idle || (cube->SetToDie && !force)) continue;

    _traySlots[index]->LinkedCube = nullptr;
    board.ReparentCube(*cube);
    const Sequence flight = cube->AnimateFlyRevertToShape(
        kRevertStagger * reverted++, board.GetLocalPosition(cube->Coords()), Config().CubeFlyEase);
    if (resetObstacle) {
      cube->ObstacleInfo->Reset();
    } else {
      flight.AppendCallback([cube] { cube->ObstacleInfo->ApplyVisuals(); });
    }
  }
  VisualCheckBarAvailability();
  return reverted > 0;
}

void Tray::UpdateOccupiedCoords(Vec3Int occupiedCoords, Vec3Int newCoords) {
  for (const TraySlot* slot : _traySlots) {
    if (slot->LinkedCube && slot->LinkedCube->Coords() == occupiedCoords) slot->LinkedCube->Place(newCoords);
  }
}

}  // namespace Vaskel
