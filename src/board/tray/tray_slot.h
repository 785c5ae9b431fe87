// One place in the tray.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace Vaskel {

class CubeElement;

// A cube flies in as a child of the slot's own node, and rests as a child of Holder3D.
class TraySlot : public Component {
 public:
  enum class Kind { Counted, Overflow };

  explicit TraySlot(Kind kind = Kind::Counted) : _kind(kind) {}

  // The part that is bumped when a cube lands. It rests at the local origin.
  Node& Holder() const { return *_holder; }
  // Its local scale is the size of a cube in this slot.
  Node& Holder3D() const { return *_holder3D; }

  // Beyond the counted tray: only the magnet puts a cube here, and it makes the tray neither full nor empty.
  bool IsOverflowSlot() const { return _kind == Kind::Overflow; }
  // Whether the slot is shown at all.
  virtual bool IsAvailable() const { return true; }

  // Sizes the slot, and the cube in it, for a row whose slots are `pitch` apart.
  void FitTo(float pitch);

  // A slot that is available but not activated is shown, and takes no cube.
  bool IsActivated = true;
  Handle<CubeElement> LinkedCube;

 protected:
  void OnBuild() override;

 private:
  Kind _kind;
  Node* _holder = nullptr;
  Node* _holder3D = nullptr;
};

}  // namespace Vaskel
