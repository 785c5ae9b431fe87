// The board: it builds a stage's cubes, keeps their grid true during play, and holds the nodes that turn
// them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/blueprint/shape_blueprint.h"
#include "board/shape/enclosed_cubes.h"
#include "board/shape/gravity_handler.h"
#include "board/tray/tray_collect_behaviour.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace pluck {
struct Finger;
struct Prefab;
}  // namespace pluck

namespace Vaskel {

class CubeElement;
struct DistributionEntry;
struct LevelStageConfiguration;
class ShapeDisplayerConfiguration;
class SymbolsDBScriptableObject;
class SymbolsDistributor;
class Tray;

using CubeGrid = Grid<Handle<CubeElement>>;
// Good for this frame only.
using CubeList = std::vector<CubeElement*>;

// x outermost, then y, then z.
CubeList ListCubes(const CubeGrid& grid);

// A stage whose cubes are placed, on its way to being shown.
struct GeneratedShape {
  CubeList CubesList;  // Those that have no face yet.
  const LevelStageConfiguration* LevelStage = nullptr;
};

// The quarter turn that is nearest to how the shape stands.
struct StableAngle {
  float Angle = 0;
  Quat ClosestRotation = kNoRotation;
};

class ShapeDisplayer : public Component {
 public:
  ShapeDisplayer();
  ~ShapeDisplayer() override;

  // Building a stage.

  // Builds and shows the current stage of the game mode.
  void Display();
  // Deals the remaining faces, places the obstacles and plays the intro.
  void Display(GeneratedShape shape);
  // Empties the board and places the stage's cubes, without faces.
  GeneratedShape InstantiateCubes(const LevelStageConfiguration& levelStage,
                                  const SymbolsDBScriptableObject& symbolsDB, int levelIndex, int stageIndex);
  // Trios in plain view, for the first levels. Each takes the cubes that it deals out of `cubes`.
  void SetCustomFacesLevel1(CubeList& cubes);
  void SetCustomFacesLevel2(CubeList& cubes);
  void SetAdjacentFaces(CubeList& cubes);
  void ComputeCenterCoords(Vec3Int summedCoords, int totalPieces);
  void Reset();

  int ABTestId() const { return _abTestId; }
  int SegmentId() const { return _segmentId; }
  int InitialTotalPieces() const { return _initialTotalPieces; }
  Vec3Int ShapeCenterCoords() const { return _shapeCenterCoords; }
  Vec3 ShapeCenterExact() const { return _shapeCenterExact; }
  int CachedMinY() const { return _cachedMinY; }

  // The grid.

  const CubeGrid& CubesArray() const { return _cubesArray; }
  // Puts the cube in the cell, or empties it. Whoever rearranges the cubes so keeps each one's Coords and
  // OpenFaces true.
  void SetCell(Vec3Int coords, Handle<CubeElement> cube);
  // Grows with every change to the grid, so that what was worked out from it can tell when to work it out
  // again.
  int Revision() const { return _revision; }
  // Null for an empty cell, or one outside the grid.
  CubeElement* CubeAt(Vec3Int coords) const;
  int CubesLeft() const { return _cubesLeft; }
  CubeList GetCubesList() const { return ListCubes(_cubesArray); }
  // On the registered board: the 6 cubes that share a face, then the 8 that share a level edge.
  static void IterateNeighbours(Vec3Int coords, const std::function<void(CubeElement&)>& action,
                                bool directOnly = false);
  static int CountSimilarNeighbours(Vec3Int coords, const DistributionEntry& entry);
  static void UpdateOpenFaces(CubeElement& cube, bool added);
  void RemoveCube(CubeElement& cube);
  // Takes a cube back from the tray into its cell. The caller flies it there.
  void ReparentCube(CubeElement& cube);
  void ResetArray();
  void LogState() const;
  // A cube in the grid has begun to move, or to change its size, without leaving its cell.
  void StirCube() { _enclosedCubes.Stir(); }

  // Play.

  // Sends the cube to the tray and, if it went in, applies gravity.
  Task<> TryCollectCube(Handle<CubeElement> cube, TrayCollectBehaviour collectBehaviour);
  // `destroyFx` is measured in canvas units.
  void TryDestroyCube(CubeElement& cube, const Prefab& destroyFx);
  // Moves the line of cubes behind `toCoords` one cell along `maxDirection`, as far as glue allows.
  void ShiftCubes(Vec3Int toCoords, Direction maxDirection, int mark);
  Vaskel::GravityHandler& GravityHandler() { return _gravityHandler; }

  // Space.

  // From the middle of one cell to that of the next, under the holder.
  float CellPitch() const;
  Vec3 GetLocalPosition(Vec3Int coords) const;
  Vec3 GetWorldPosition(Vec3Int coords) const;
  Vec3 GetPositionRelativeToFakeRotator(Vec3Int coords) const;
  // Whether the middle of any face of that cell can be seen from `eye`, past the other cubes.
  bool IsInSight(Vec3Int coords, Vec3 eye) const;
  // The cubes' parent, which the drag turns.
  Node& Holder() const { return *_holder; }
  // Above the holder; the intro and the regroup turn it.
  Node& FakeRotator() const { return *_introAnimationRotation; }
  StableAngle CheckStableAngle() const;
  void Stabilize(Quat closestRotation);

  // No gravity applies once this is set.
  bool IsRegrouped = false;
  // Of the cell (0, 0, 0), under the holder.
  Vec3 CachedStartLocalPosition{0};

 protected:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnLayout() override;
  void PlaceHolders(const ShapeBlueprint& shape);
  void AddCube(Vec3Int coords);
  void DealFirstFaces(std::initializer_list<Vec3Int> cells, CubeList& faceless);
  void PlayIntro(const CubeList& cubes);
  void AnimateRadial(const CubeList& cubes);
  void MoveCube(CubeElement& cube, Vec3Int to, int mark);
  void ApplyGravity();
  void OnFingerUpdate(const Finger& finger);

  Node* _initialVerticalRotationHolder = nullptr;
  Node* _initialHorizontalRotationHolder = nullptr;
  Node* _introAnimationRotation = nullptr;
  Node* _holder = nullptr;

  const ShapeDisplayerConfiguration* _config = nullptr;
  Tray* _tray = nullptr;

  CubeGrid _cubesArray{Vec3Int(ShapeBlueprint::MAX_LEN)};
  std::unique_ptr<SymbolsDistributor> _symbolsDistributor;
  Vaskel::GravityHandler _gravityHandler;
  EnclosedCubes _enclosedCubes;
  GravityType _gravity{};
  int _abTestId = -1;
  int _segmentId = -1;
  int _initialTotalPieces = 0;
  int _cubesLeft = 0;
  int _revision = 0;
  int _cachedMinY = 0;
  Vec3Int _shapeCenterCoords{0};
  Vec3 _shapeCenterExact{0};
  float _cachedSpacing = 0;
  Quat _cachedShapeRotation = kNoRotation;
};

}  // namespace Vaskel
