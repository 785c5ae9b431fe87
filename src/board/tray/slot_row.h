// A row of slots at work: it takes cubes in, merges three of a kind and closes up. The tray and its
// demonstration are both one, and differ in the board that they collect from and in whom they tell.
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
class ShapeDisplayerConfiguration;
class TraySlot;

// A cube is linked to its slot at once and flies there afterwards. Everything that the row decides rests on
// the links, never on where a cube is drawn, so a tap during a flight sees the slots as they will be.
class SlotRow : public Component {
 public:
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
  // Whether the cube would land next to one of its kind.
  bool WillMatch(const CubeElement& cube) const;

  void LoadAvailableSlots(bool forceCheckAvailability);
  // Closes the first gap and, when anything has changed, shows and reports how much room is left.
  void VisualCheckBarAvailability(bool force = false);
  // When no match can be made, takes away the obstacles that stand in the way of one.
  void CheckGameHasSolution();

 protected:
  struct Travel {
    TrayCollectBehaviour Behaviour = TrayCollectBehaviour::Default;
    // For the second cube of a glued pair.
    bool Delay = false;
    // In place of the default flight, the cube is in its slot at once.
    bool Immediate = false;
  };
  enum class Outcome { Refused, Placed, Matched };

  // The red glow of a row that is almost full.
  void AddHighlight(Node& frame);
  // Unless it is refused, the caller takes the cube off its board.
  Outcome PlaceCube(CubeElement& cube, Travel travel);
  // Destroys every cube that it holds.
  void Clear();

  Node* _highlight = nullptr;
  PresentationArea* _presentationHolder = nullptr;
  // Those that take cubes now, from left to right.
  std::vector<TraySlot*> _traySlots;
  // The occupied counted slots plus twice the cubes on the board, at the last check. Every move changes it.
  int _lastShapeCubeCount = -1;

 private:
  using Kinds = std::vector<std::optional<CubeSetKey>>;

  virtual const ShapeDisplayerConfiguration& Config() const = 0;
  virtual std::vector<CubeElement*> BoardCubes() const = 0;
  virtual int BoardCubesLeft() const = 0;
  virtual void ShowMergeFeedback(CubeElement& middle, Vec3 position) = 0;
  // After the slots in use have changed.
  virtual void ArrangeSlots() {}
  // Before the highlight follows.
  virtual void OnRoomChanged(int /*freeSlots*/, bool /*almostFull*/) {}

  Kinds KindsOfFirst(int slotCount) const;
  // Returns the time after which the cube may merge.
  Seconds StartFlight(CubeElement& cube, TraySlot& slot, Travel travel);
  void ShiftTrays(int fromIndex, int offset, Seconds visualDelay);
  void DoSafetyShiftTray();
  bool HasMatch(int trayIndex) const;
  void CollectMatch(int trayIndex, Seconds visualDelay);
};

}  // namespace Vaskel
