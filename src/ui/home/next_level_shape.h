// The home view's decoration: the shape that the next level ends with, turning slowly.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace Vaskel {

struct ShapeBlueprint;

// Whichever way it has turned, it fits its node's rectangle.
class NextLevelShape : public Component {
 protected:
  void OnBuild() override;
  void OnEnable() override { ShowNextLevel(); }
  void OnStart() override;

 private:
  void OnUpdate() override;
  void ShowNextLevel();
  void AddCubes(const ShapeBlueprint& shape, int levelIndex);

  Node* _tilted = nullptr;
  Handle<Node> _cubes;
  int _shownLevelIndex = -1;
  // In cubes: how far it reaches from its axis, and from its middle up or down as the player sees it.
  Vec2 _reach{1};
  float _turn = 0;
};

}  // namespace Vaskel
