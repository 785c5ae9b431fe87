// The obstacle state of each of the two cubes of a glued pair.
#pragma once

#include "board/obstacles/obstacle_info.h"

namespace Vaskel {

class ObstacleInfoSticky : public ObstacleInfo {
 public:
  explicit ObstacleInfoSticky(bool isSourceCube) : ObstacleInfo(false), IsSourceCube(isSourceCube) {}

  // The cube's info, if it is of this type. It may be disabled.
  static ObstacleInfoSticky* Of(const CubeElement& cube);

  // Null once the pair is broken.
  CubeElement* GetSourceCube() const;
  CubeElement* GetSecondCube() const;
  // Whether both cubes still lie in the shape.
  bool IsWholeOnBoard() const;

  TrayCollectBehaviour CollectBehaviour() const override { return TrayCollectBehaviour::Sticky; }
  bool AllowGravity() const override { return false; }
  // Resets the partner's info too.
  void Reset() override;
  // Sends both cubes, one after the other. True only when both went in.
  Task<bool> TryCollect(CubeElement& cube, TrayCollectBehaviour collectBehaviour) override;
  void RevertCombine(bool animatedInPlace) override;

  Handle<CubeElement> NeighbourCube;
  // The source cube draws the glue.
  const bool IsSourceCube;

 private:
  Task<bool> CollectPair();
  // Returns how many went in.
  int SendPairToTray();
};

}  // namespace Vaskel
