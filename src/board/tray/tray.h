// The row of slots under the shape, into which cubes fly and in which three of a kind merge.
#pragma once

#include <optional>
#include <vector>

#include "board/tray/slot_rules.h"
#include "board/tray/tray_collect_behaviour.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace Vaskel {

class CubeElement;
class PresentationArea;
class TraySlot;
class TraySlotExtraSlot;

// A cube is linked to its slot at once and flies there afterwards. Everything that the tray decides rests on
// the links, never on where a cube is drawn, so a tap during a flight sees the slots as they will be.
//
// It goes on a node that fills a canvas, and places itself.
class Tray : public Component {
 public:
  static constexpr int kAllCubes = -1;

  // In slot order, those in overflow slots too.
  std::vector<Handle<CubeElement>> GetCubes() const;
  bool IsEmpty() const;
  bool IsFull() const { return GetAvailableSpaces() == 0; }
  // Counted slots without a cube.
  int GetAvailableSpaces() const;
  // The counted slots, which come first.
  int SlotsCountSafe() const;
  int SlotsCountAll() const { return static_cast<int>(_traySlots.size()); }
  PresentationArea& GetPresentationArea() const { return *_presentationHolder; }
  TraySlotExtraSlot& TrayExtraSlot() const { return *_traySlotExtraSlot; }

  // Takes the cube off the board, or returns false and changes nothing. `delay` is for the second cube of a
  // glued pair.
  bool TryCollectCube(CubeElement& cube, TrayCollectBehaviour collectBehaviour, bool delay = false);
  // Sends resting cubes back to the shape, from the right. `force` takes those that are promised to a match
  // too. True when any went.
  bool RevertCubes(int amount, bool force, bool resetObstacle);
  // Whether the cube would land next to one of its kind.
  bool WillMatch(const CubeElement& cube) const;
  // For when gravity fills the cell to which a cube in the tray would return.
  void UpdateOccupiedCoords(Vec3Int occupiedCoords, Vec3Int newCoords);

  void LoadAvailableSlots(bool forceCheckAvailability);
  // Closes the first gap and, when anything has changed, reports a full, almost full or empty tray.
  void VisualCheckBarAvailability(bool force = false);
  // When no match can be made, takes away the obstacles that stand in the way of one.
  void CheckGameHasSolution();
  void Reset();

 private:
  using Kinds = std::vector<std::optional<CubeSetKey>>;

  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;

  void StartingContinue_PREPARE();
  void StartingReset_PREPARE();
  void StartingReset_BEGIN();
  void ActivePlay_BEGIN();
  void Menu_PREPARE();
  void GameEnded_PREPARE();

  Kinds KindsOfFirst(int slotCount) const;
  // Returns the time after which the cube may merge.
  Seconds StartFlight(CubeElement& cube, TraySlot& slot, TrayCollectBehaviour collectBehaviour, bool delay);
  void ShiftTrays(int fromIndex, int offset, Seconds visualDelay);
  void DoSafetyShiftTray();
  bool HasMatch(int trayIndex) const;
  void CollectMatch(int trayIndex, Seconds visualDelay);
  void ShowMergeFeedback(CubeElement& middle, Vec3 position);
  void ReportRoom(int freeSlots);
  void ArrangeSlots();

  Node* _holder = nullptr;
  Node* _highlight = nullptr;
  PresentationArea* _presentationHolder = nullptr;
  TraySlotExtraSlot* _traySlotExtraSlot = nullptr;
  // Those that take cubes now, from left to right.
  std::vector<TraySlot*> _traySlots;
  // The occupied counted slots plus twice the cubes on the board, at the last check. Every move changes it.
  int _lastShapeCubeCount = -1;
  // The tray filled or emptied while play was paused.
  bool _reportOnResume = false;
};

}  // namespace Vaskel
