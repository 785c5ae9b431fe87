/*
 * Takes cubes into a row of slots, merges trios and closes the gaps. PlaceCube asks SlotRules for
 * a slot, makes room, links the cube, starts its flight and, if a trio is complete, calls
 * CollectMatch, which unlinks the trio at once and destroys it when the merge has played. Animated
 * landings and finished merges lead to VisualCheckBarAvailability, which tidies the links and
 * reports the room. AddHighlight has to come before the slots are loaded, since that check uses
 * the highlight, and the slots have to be loaded before a cube is placed.
 */
#include "board/tray/slot_row.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/dead_end_rescue.h"
#include "board/obstacles/obstacle_info_sticky.h"
#include "board/tray/merge_effect.h"
#include "board/tray/presentation_area.h"
#include "board/tray/tray_slot.h"
#include "engine/animation/animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Vaskel {
namespace {

using SlotRules::kMatchLength;

constexpr Seconds kShiftTime = 0.2s;
// After the flight that made the match, so that the merge has the stage to itself.
constexpr Seconds kCloseUpDelay = 0.45s;
constexpr Color kAlarmRed = Color::Hex(0xFF2D3F);

}  // namespace

void SlotRow::AddHighlight(Node& frame) {
  Node& highlight = frame.AddChild("Highlight", Fill());
  highlight.AddChild<Image>("Glow", Fill(Insets::All(-46)), "shapes/shadow").SetColor(kAlarmRed);
  highlight.AddChild<Image>("Frame", Fill(), "ui/frame_alarm");
  highlight.Add<CanvasGroup>();
  // The animation starts on enabling, so switching the node on is all that it takes to make it
  // pulse.
  highlight.Add<Animation>(
      AnimationClip().Animate(Channel::Alpha, {{0, 1}, {0.45f, 0.55f}, {0.9f, 1}}).Looping(),
      Animation::Start::OnEnable);
  _highlight = &highlight.SetActive(false);
}

// The tweens have to go before the cubes, as the closing callback of a pending merge would
// otherwise reach for cubes that are destroyed here.
void SlotRow::Clear() {
  // Cubes in the middle of a merge have no slot any more, but are still here.
  KillTweens(*this);
  for (CubeElement* cube : GetNode().GetComponentsInChildren<CubeElement>()) cube->Tr().Destroy();
  for (TraySlot* slot : _traySlots) slot->LinkedCube = nullptr;
  LoadAvailableSlots(false);
  // A real key is never negative, so the next check reports even if the counts come out the same
  // as now.
  _lastShapeCubeCount = -1;
  _highlight->SetActive(false);
}

void SlotRow::LoadAvailableSlots(bool forceCheckAvailability) {
  _traySlots.clear();
  for (TraySlot* slot : GetNode().GetComponentsInChildren<TraySlot>()) {
    slot->GetNode().SetActive(slot->IsAvailable());
    // An available slot is shown, but takes cubes only once it is activated as well.
    if (slot->IsAvailable() && slot->IsActivated) _traySlots.push_back(slot);
  }
  ArrangeSlots();
  VisualCheckBarAvailability(forceCheckAvailability);
}

std::vector<Handle<CubeElement>> SlotRow::GetCubes() const {
  std::vector<Handle<CubeElement>> cubes;
  for (const TraySlot* slot : _traySlots) {
    if (slot->LinkedCube) cubes.push_back(slot->LinkedCube);
  }
  return cubes;
}

bool SlotRow::IsEmpty() const {
  return std::ranges::none_of(_traySlots, [](const TraySlot* slot) { return slot->LinkedCube.Get(); });
}

int SlotRow::GetAvailableSpaces() const {
  return SlotRules::CountFree(KindsOfFirst(SlotsCountSafe()));
}

int SlotRow::SlotsCountSafe() const {
  // Callers use this count as the length of a prefix, so the overflow slots have to come last in
  // _traySlots.
  return static_cast<int>(std::ranges::count(_traySlots, false, &TraySlot::IsOverflowSlot));
}

bool SlotRow::WillMatch(const CubeElement& cube) const {
  return SlotRules::HoldsKind(KindsOfFirst(SlotsCountSafe()), CubeSetKey::Of(cube));
}

bool SlotRow::HasMatch(int trayIndex) const {
  return SlotRules::HasMatch(KindsOfFirst(SlotsCountAll()), trayIndex);
}

SlotRow::Kinds SlotRow::KindsOfFirst(int slotCount) const {
  Kinds kinds(slotCount);
  for (int i = 0; i < slotCount; ++i) {
    // An empty slot stays without a value, which is how SlotRules recognises it.
    if (const auto& cube = _traySlots[i]->LinkedCube) kinds[i] = CubeSetKey::Of(*cube);
  }
  return kinds;
}

SlotRow::Outcome SlotRow::PlaceCube(CubeElement& cube, Travel travel) {
  // Only the magnet may reach into the overflow slots; other cubes are refused once the last
  // counted slot is taken.
  const int reach = travel.Behaviour == TrayCollectBehaviour::Magnet ? SlotsCountAll() : SlotsCountSafe();
  const std::optional<int> index = SlotRules::FindSlot(KindsOfFirst(reach), CubeSetKey::Of(cube));
  if (!index) return Outcome::Refused;

  TraySlot& slot = *_traySlots[*index];
  // Has to happen before the new cube is linked, or the link of the cube that lies there would be
  // lost.
  if (slot.LinkedCube) ShiftTrays(*index, 1, 0s);
  cube.SetInteractive(false);
  slot.LinkedCube = cube;
  const Seconds flightTime = StartFlight(cube, slot, travel);
  // The new cube is the last of its kind in the row, so it is enough to look to its left. With A A
  // B, a third A goes to index 2, B moves to 3, and the match ends at 2.
  if (!HasMatch(*index)) return Outcome::Placed;
  CollectMatch(*index, flightTime);
  return Outcome::Matched;
}

Seconds SlotRow::StartFlight(CubeElement& cube, TraySlot& slot, Travel travel) {
  const auto onLanding = [this] { VisualCheckBarAvailability(); };
  if (travel.Behaviour == TrayCollectBehaviour::Magnet) {
    const auto [holder, index] = _presentationHolder->GetNextHolder();
    return cube.AnimateFlyToTrayMagnet(slot, holder, index, onLanding);
  }
  if (travel.Behaviour == TrayCollectBehaviour::Sticky) {
    const ObstacleInfoSticky* glue = ObstacleInfoSticky::Of(cube);
    const Node& holder = _presentationHolder->GetCustomHolder(glue && glue->IsSourceCube ? 0 : 1);
    return cube.AnimateFlyToTraySticky(slot, holder, travel.Delay, onLanding);
  }
  // Nothing flies, so onLanding isn't called and a merge has no flight to wait for.
  if (travel.Immediate) {
    cube.TeleportToTry(slot);
    return 0s;
  }
  return cube.AnimateFlyToTray(slot, Config(), onLanding);
}

void SlotRow::ShiftTrays(int fromIndex, int offset, Seconds visualDelay) {
  const auto move = [&](int index) {
    const Handle<CubeElement> cube = std::exchange(_traySlots[index]->LinkedCube, nullptr);
    if (!cube) return;
    TraySlot& destination = *_traySlots[index + offset];
    destination.LinkedCube = cube;
    cube->AnimateShiftTrayTo(destination, kShiftTime, visualDelay, Ease::OutBack);
  };
  if (offset > 0) {
    // From the far end, so that each destination has been vacated before a cube moves in. With
    // four slots and a shift by 1 from index 1, 2 goes to 3 and then 1 to 2; the other way round,
    // 1 would overwrite the link in 2.
    for (int index = SlotsCountAll() - 1 - offset; index >= fromIndex; --index) move(index);
  } else {
    // Leftwards the near end goes first, for the same reason. The offset must not reach past the
    // first slot.
    for (int index = fromIndex; index < SlotsCountAll(); ++index) move(index);
  }
}

void SlotRow::DoSafetyShiftTray() {
  // The gap is looked for among the counted slots, but cubes in overflow slots move along with the
  // rest.
  if (const auto gap = SlotRules::FindGap(KindsOfFirst(SlotsCountSafe())))
    ShiftTrays(gap->From, gap->Offset, 0s);
}

void SlotRow::CollectMatch(int trayIndex, Seconds visualDelay) {
  std::array<Handle<CubeElement>, kMatchLength> trio;
  // The index is that of the trio's last cube: 4 gives 2, for the slots 2, 3 and 4.
  const int first = trayIndex + 1 - kMatchLength;
  for (int i = 0; i < kMatchLength; ++i) {
    trio[i] = std::exchange(_traySlots[first + i]->LinkedCube, nullptr);
    trio[i]->SetToDie = true;
  }
  // The links close up now, so that the next cube finds the room, while the drawn cubes wait.
  // After a flight of 0.4 s they slide at 0.85 s, when the merge, which ends at 0.7 s, is over.
  ShiftTrays(trayIndex + 1, -kMatchLength, visualDelay + kCloseUpDelay);

  // The slot's holder and not the middle cube, which may itself still be on its way there.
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

void SlotRow::CheckGameHasSolution() {
  RescueFromDeadEnd(BoardCubes(), GetCubes());
}

void SlotRow::VisualCheckBarAvailability(bool force) {
  DoSafetyShiftTray();
  const int freeSlots = GetAvailableSpaces();
  // The factor 2 makes a move from board to tray visible: 3 in the tray and 20 on the board give
  // 43, then 4 and 19 give 42. A plain sum would be 23 both times.
  const int changeKey = SlotsCountSafe() - freeSlots + 2 * BoardCubesLeft();
  if (!force && changeKey == _lastShapeCubeCount) return;
  _lastShapeCubeCount = changeKey;

  const bool almostFull = SlotRules::IsAlmostFull(KindsOfFirst(SlotsCountSafe()));
  OnRoomChanged(freeSlots, almostFull);
  _highlight->SetActive(almostFull);
}

}  // namespace Vaskel
