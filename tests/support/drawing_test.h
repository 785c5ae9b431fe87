// A fixture with a camera and a canvas, on a screen of two canvas units to the pixel.
#pragma once

#include "engine/render/cube_renderer.h"
#include "engine/render/draw_list_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace pluck {

// Tests hang boxes under a canvas and cubes under a space, then call Build and look at the
// resulting draw list.
class DrawingTest : public EngineTest {
 protected:
  static constexpr float kCanvasDistance = 20;

  Node& AddCanvas(int order) {
    return Root().AddChild<Canvas>("Canvas", {}, _camera, order, kCanvasDistance).GetNode();
  }
  Node& AddSpace(int order) { return Root().AddChild<DrawLayer>("Space", {}, _camera, order).GetNode(); }

  // By default the box is 100 canvas units wide and high, which is 50 pixels here.
  static Image& AddBox(Node& parent, Color color, const Placement& placement = Centered({}, {100, 100})) {
    auto& image = parent.AddChild<Image>("Box", placement, "white");
    image.Fitting = Image::Fit::Stretch;
    image.SetColor(color);
    return image;
  }

  static CubeRenderer& AddCube(Node& parent, Vec3 position = {}, float size = 1) {
    auto& cube = parent.AddChild<CubeRenderer>("Cube");
    cube.GetNode().SetLocalPosition(position).SetLocalScale(size);
    return cube;
  }

  // Returns a reference, so finish with one list before building the next.
  const DrawList& Build() { return _builder.Build(); }

  // Fields are initialised in this order, and AddCanvas already needs the camera. The engine
  // behind Root was started by the base class.
  Camera& _camera = Root().AddChild<Camera>("Camera", {}, 30.0f);
  Node& _canvas = AddCanvas(0);
  DrawListBuilder _builder;
};

}  // namespace pluck
