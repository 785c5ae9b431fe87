// The tray demonstration: a hand taps three cubes, and the last one makes a match. It loops while enabled.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Vaskel {
class CubeElement;
class HandAnimationTap;
}  // namespace Vaskel

namespace VaskelExplainTrayDemo {

using namespace Vaskel;

class ShapeDisplayerDemoTray;
class TrayDemo;

// It fills PopupExplainTray::DemoSlot.
class DemoManager : public Component {
 private:
  void OnBuild() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetScene();
  void Collect(std::size_t cube, bool immediate);

  ShapeDisplayerDemoTray* _shapeDisplayer = nullptr;
  TrayDemo* _tray = nullptr;
  HandAnimationTap* _handAnimation = nullptr;
  // As the board listed them at the start of this loop.
  std::vector<Handle<CubeElement>> _cubes;
  Sequence _seq;
};

}  // namespace VaskelExplainTrayDemo
