/*
 * Builds a scene in which the shape stays still and a camera hangs from a pivot at the shape's
 * centre. Drags turn the pivot, which swings the camera round at a fixed distance, chosen from the
 * shape's outermost cube. The backdrop and the preview are both drawn through that one camera, so
 * it is made first.
 */
#include "preview/preview_scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/board_scene.h"
#include "board/preview/shape_blueprint_builder.h"
#include "board/shape/shape_analyzer.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace pluck {
namespace {

using namespace Vaskel;

constexpr float kBackdropDistance = 180;
constexpr float kDegreesPerUnit = 0.2f;
// Round the outermost cubes' centres, in cubes.
constexpr float kMargin = 1.2f;

// The preview's cubes never leave their lattice, so it is the camera that turns, the other way.
class Orbit : public Component {
 private:
  void OnUpdate() override {
    for (const Finger& finger : Input::Current().Fingers()) {
      // A drag of 100 pixels at 2 pixels per unit is 50 units, which makes 10 degrees. Each finger
      // adds its own turn.
      const Vec2 turn = (finger.Position - finger.LastPosition) / Screen::PixelsPerUnit() * kDegreesPerUnit;
      // Multiplying on the right turns the pivot about its own axes, so a drag keeps its meaning
      // on the screen however far the camera has already gone round.
      GetNode().SetLocalRotation(GetNode().LocalRotation() * AngleAxis(turn.x, kUp) *
                                 AngleAxis(-turn.y, kRight));
    }
  }
};

Vec3 LatticePosition(Vec3Int cell) {
  return ShapeBlueprintBuilder::GetPositionForIndex(cell).Position;
}

Camera& AddCamera(Node& root, const ShapeBlueprint& blueprint, const ExpandedShape& shape) {
  // The shape must hold at least one cube, as the count is the divisor.
  const Vec3 center = LatticePosition(shape.SummedCoords) / static_cast<float>(shape.TotalPieces);
  float radius = 0;
  for (const Vec3Int cell : shape.Array.Cells()) {
    if (shape.Array[cell] == Occupancy::Cube)
      radius = std::max(radius, glm::distance(LatticePosition(cell), center));
  }
  Node& pivot = root.AddChild<Orbit>("Orbit").GetNode();
  // Turning the camera by the inverse shows the same view as turning the shape by the rotation
  // itself.
  pivot.SetLocalPosition(center).SetLocalRotation(glm::inverse(blueprint.InitialRotation));
  auto& camera = pivot.AddChild("Camera").Add<Camera>(kBoardFieldOfView);
  const Vec2 view = camera.ViewSizeAt(1);
  // The view widens in proportion to distance, so the sphere's diameter is divided by the narrower
  // side of the view at distance 1. A radius of 3.8 with the margin makes 5, and a narrower side
  // of 0.5 puts the camera 20 away.
  camera.GetNode().SetLocalPosition(-kForward * 2.0f * (radius + kMargin) / std::min(view.x, view.y));
  return camera;
}

}  // namespace

void BuildPreviewScene(Node& root, const ShapeBlueprint& blueprint, bool showSurface) {
  const ExpandedShape shape = blueprint.GetArray();
  Camera& camera = AddCamera(root, blueprint, shape);

  Node& backdrop = root.AddChild("Backdrop").Add<Canvas>(camera, 0, kBackdropDistance).GetNode();
  backdrop.AddChild<Image>("Image", Fill(), "ui/backdrop").Fitting = Image::Fit::Stretch;
  backdrop.AddChild<Label>("Caption", Band(Anchor::Top, -90, 100, 40), TextStyle{.Size = 64},
                           fmt::format("{}: {} cubes", blueprint.Name, shape.TotalPieces));

  Node& preview = root.AddChild("Preview");
  preview.Add<DrawLayer>(camera, 1);
  auto& builder = preview.Add<ShapeBlueprintBuilder>();
  // The blueprint is set before the analyzer is attached, so the analyzer is handed a builder that
  // already has its shape.
  builder.SetBlueprint(blueprint);
  preview.Add<ShapeAnalyzer>(builder).ShowAllSurface = showSurface;
}

}  // namespace pluck
