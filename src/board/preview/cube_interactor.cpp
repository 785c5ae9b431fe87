/*
 * Builds a preview cube from one renderer and a child node per face, shows its role by body colour
 * and its highlight by glow, and holds it where it was created.
 */
#include "board/preview/cube_interactor.h"

#include "engine/render/cube_renderer.h"

namespace Vaskel {
namespace {

constexpr Color kSourceBody = Color::Hex(0xFFD24A);
constexpr Color kCurrentLayerBody = Color::Hex(0xFF7A3C);
constexpr Color kSurfaceGlow = Color::Hex(0x3CDC64, 0.4f);

}  // namespace

void CubeInteractor::OnBuild() {
  _renderer = &GetNode().Add<CubeRenderer>();
  for (const Direction direction : kDirections) {
    GetNode()
        .AddChild("Face")
        .SetLocalPosition(Vec3(UnitStep(direction)) / 2.0f)
        .Add<CubeInteractorFace>(direction);
  }
}

void CubeInteractor::OnCreate() {
  _initialPosition = GetNode().Position();
}

void CubeInteractor::OnUpdate() {
  // Undoes any move made since OnCreate, so the cube stays on its cell's spot.
  if (GetNode().Position() != _initialPosition) GetNode().SetPosition(_initialPosition);
}

void CubeInteractor::ShowAsSource(bool isCurrentLayer) {
  _look = isCurrentLayer ? Look::CurrentLayer : Look::Source;
  _renderer->Body = isCurrentLayer ? kCurrentLayerBody : kSourceBody;
}

void CubeInteractor::ShowTempHighlight(bool isOn) {
  _renderer->Glow = isOn ? kSurfaceGlow : kClear;
}

bool CubeInteractor::IsTempHighlighted() const {
  // The glow colour itself is the state, so any other glow counts as not highlighted.
  return _renderer->Glow == kSurfaceGlow;
}

Vec3Int CubeInteractorFace::GetDirectionIndex() const {
  return GetNode().GetComponentInParent<CubeInteractor>()->Index + UnitStep(_direction);
}

}  // namespace Vaskel
