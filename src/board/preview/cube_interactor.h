// A cube of the blueprint preview, coloured by the part that it plays in the step being edited.
#pragma once

#include "board/blueprint/shape_parsers.h"
#include "board/cube/faces_visibility.h"
#include "engine/scene/node.h"

namespace pluck {
class CubeRenderer;
}

namespace Vaskel {

class CubeInteractor : public Component, public IPreviewCube {
 public:
  enum class Look { Default, Source, CurrentLayer };

  explicit CubeInteractor(Vec3Int index) : Index(index) {}

  void ShowAsSource(bool isCurrentLayer) override;
  // Marks it as lying at the surface, whatever its look.
  void ShowTempHighlight(bool isOn);

  Look CurrentLook() const { return _look; }
  bool IsTempHighlighted() const;

  const Vec3Int Index;
  Vaskel::FacesVisibility FacesVisibility;

 private:
  void OnBuild() override;
  void OnCreate() override;
  void OnUpdate() override;

  CubeRenderer* _renderer = nullptr;
  Look _look = Look::Default;
  Vec3 _initialPosition{0};
};

// One of the six faces of a preview cube.
class CubeInteractorFace : public Component {
 public:
  explicit CubeInteractorFace(Direction direction) : _direction(direction) {}

  // The cell that it looks onto, which may be outside the grid.
  Vec3Int GetDirectionIndex() const;

 private:
  Direction _direction;
};

}  // namespace Vaskel
