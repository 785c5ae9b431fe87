// The glue between two cubes. While they are stuck, the source cube's handler holds the pictures of both.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace pluck {
class Animation;
}

namespace Vaskel {

class CubeElement;

// On a child node of its cube. The partner lies along its +x.
class StickyHandler : public Component {
 public:
  void Switch(bool isOn, bool animated);
  void Combine(CubeElement& parentCube, CubeElement& neighbourCube);
  // Turns the pair so that the partner is on the source's right.
  void OrientToDefault();
  // Stretches the glue until it snaps, and then lets each picture glide back to its cube. Nothing happens
  // to a pair that has come apart already.
  Task<> UnCombine(CubeElement& parentCube, CubeElement& neighbourCube);
  // Hands the pictures back at once.
  void Separate(bool animatedInPlace);
  // Separates the pair and resets both obstacle infos.
  void RevertCombine(CubeElement& parentCube, CubeElement& neighbourCube, bool animatedInPlace);

  // Where the two pictures hang.
  Node& MainPivot() const { return *_mainPivot; }
  Node& NeighbourPivot() const { return *_neighbourPivot; }

 private:
  void OnBuild() override;
  void ReleasePictures(Seconds glideTime);

  Node* _mainPivot = nullptr;
  Node* _neighbourPivot = nullptr;
  Node* _fxHolder = nullptr;
  Animation* _unstickAnimation = nullptr;
  std::vector<Handle<CubeElement>> _heldCubes;
};

}  // namespace Vaskel
