// The row of slots under the shape, into which cubes fly and in which three of a kind merge.
#pragma once

#include "board/tray/slot_row.h"

namespace Vaskel {

class TraySlotExtraSlot;

// It goes on a node that fills a canvas, and places itself.
class Tray : public SlotRow {
 public:
  static constexpr int kAllCubes = -1;

  TraySlotExtraSlot& TrayExtraSlot() const { return *_traySlotExtraSlot; }
  // Its frame and slots, as they are seen.
  const Node& Frame() const { return *_holder; }

  // Takes the cube off the board, or returns false and changes nothing. `delay` is for the second cube of a
  // glued pair.
  bool TryCollectCube(CubeElement& cube, TrayCollectBehaviour collectBehaviour, bool delay = false);
  // Sends resting cubes back to the shape, from the right. `force` takes those that are promised to a match
  // too. True when any went.
  bool RevertCubes(int amount, bool force, bool resetObstacle);
  // For when gravity fills the cell to which a cube in the tray would return.
  void UpdateOccupiedCoords(Vec3Int occupiedCoords, Vec3Int newCoords);
  void Reset();

 private:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;

  void StartingContinue_PREPARE();
  void StartingReset_PREPARE();
  void StartingReset_BEGIN();
  void ActivePlay_BEGIN();
  void Menu_PREPARE();
  void GameEnded_PREPARE();

  const ShapeDisplayerConfiguration& Config() const override;
  std::vector<CubeElement*> BoardCubes() const override;
  int BoardCubesLeft() const override;
  void ShowMergeFeedback(CubeElement& middle, Vec3 position) override;
  void ArrangeSlots() override;
  void OnRoomChanged(int freeSlots, bool almostFull) override;
  void ReportRoom(int freeSlots);

  Node* _holder = nullptr;
  TraySlotExtraSlot* _traySlotExtraSlot = nullptr;
  // The tray filled or emptied while play was paused.
  bool _reportOnResume = false;
};

}  // namespace Vaskel
