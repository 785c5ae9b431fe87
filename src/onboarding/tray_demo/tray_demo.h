// The demonstration's tray. It follows the game's rules, and tells the game nothing.
#pragma once

#include "board/tray/slot_row.h"

namespace VaskelExplainTrayDemo {

using namespace Vaskel;

class ShapeDisplayerDemoTray;

class TrayDemo : public SlotRow {
 public:
  // Merges burst under `fixedEffectsHolder`, which must be drawn after the cubes.
  explicit TrayDemo(Node& fixedEffectsHolder) : _fixedEffectsHolder(fixedEffectsHolder) {}

  // Empties it, to collect from that board from now on.
  void Reset(const ShapeDisplayerConfiguration& configuration, ShapeDisplayerDemoTray& shapeDisplayer);
  // Takes the cube off the board, or returns false and changes nothing.
  bool TryCollectCube(CubeElement& cube, TrayCollectBehaviour collectBehaviour, bool delay, bool immediate);

 private:
  void OnBuild() override;

  const ShapeDisplayerConfiguration& Config() const override { return *_config; }
  std::vector<CubeElement*> BoardCubes() const override;
  int BoardCubesLeft() const override;
  void ShowMergeFeedback(CubeElement& middle, Vec3 position) override;

  Node& _fixedEffectsHolder;
  const ShapeDisplayerConfiguration* _config = nullptr;
  ShapeDisplayerDemoTray* _shapeDisplayer = nullptr;
};

}  // namespace VaskelExplainTrayDemo
