// The glue between two cubes. While they are stuck, the source cube's handler holds the pictures of both.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace Vaskel {

class CubeElement;

// Every cube has one, on a child node of its own. It builds its parts only when it is first switched on.
class StickyHandler : public Component {
 public:
  void Switch(bool isOn, bool animated);
  void Combine(CubeElement& parentCube, CubeElement& neighbourCube);
  // Turns the pair so that the partner is on the source's right.
  void OrientToDefault();
  // Stretches the glue until it snaps, and then hands each cube its picture back.
  Task<> UnCombine(CubeElement& parentCube, CubeElement& neighbourCube);
  // Breaks the pair at once.
  void RevertCombine(CubeElement& parentCube, CubeElement& neighbourCube, bool animatedInPlace);

 private:
  Node* _mainPivot = nullptr;
  Node* _neighbourPivot = nullptr;
  Node* _fxHolder = nullptr;
};

}  // namespace Vaskel
