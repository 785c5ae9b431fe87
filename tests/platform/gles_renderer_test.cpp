/*
 * Draws one scene off screen with the GLES renderer and compares single pixels with the colours
 * that blending, masking, outlines and depth should give. Each sample lies clear of edges, so both
 * multisampling modes have to meet the same expectations.
 */
#include "platform/gles/gles_renderer.h"

#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "platform/gles/offscreen_context.h"
#include "support/drawing_test.h"

namespace pluck {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class GlesRendererSlowTest : public DrawingTest,
                             public testing::WithParamInterface<GlesRenderer::Multisampling> {};

TEST_P(GlesRendererSlowTest, DrawsPicturesLettersAndCubes) {
  AddBox(_canvas, kBlue, Fill());
  Node& mask = _canvas.AddChild<Mask>("Mask", Centered({0, 800}, {100, 100})).GetNode();
  AddBox(mask, kRed.WithAlpha(0.4f), Centered({}, {400, 400}));
  AddBox(_canvas, kRed, Centered({400, 800}, {100, 100})).Additive = true;
  const TextStyle outlined{.Size = 200, .Material = {.Outline = kRed, .OutlineWidth = 0.15f}};
  _canvas.AddChild<Label>("Letter", Centered({0, -600}, {400, 400}), outlined, "I");

  // A cube 200 units wide, with a sticker on its front and a band that passes behind it.
  Node& cube = AddCube(_canvas, {0, 0, 100}, 200).GetNode();
  // Placements on the cube are in fractions of its 200 units. The sticker, 0.25 up, is centred at
  // 50 on the canvas, and depth -0.5 puts it on the front face. The band is 600 long at depth 0,
  // so the cube hides its middle and it shows at 200.
  for (const auto& [placement, depth] :
       {std::pair(Centered({0, 0.25f}, {0.2f, 0.2f}), -0.5f), std::pair(Centered({}, {3, 0.2f}), 0.0f)}) {
    Image& image = AddBox(cube, kGreen, placement);
    image.DepthTested = true;
    image.GetNode().SetLocalPosition({placement.Position, depth});
  }

  // Comes before the renderer, whose GL calls need a current context, and so is also destroyed
  // after it.
  const OffscreenContext context({540, 960});
  GlesRenderer renderer(ShippedAssets(), GetParam());
  renderer.Draw(Build());
  const Screenshot shot = renderer.ReadPixels();

  struct Sample {
    const char* What;
    Vec2Int Canvas;
    Color Expected;
  };
  // Red at 0.4 over blue gives 0.4 red and 0.6 blue. Added red leaves the blue whole, hence 1, 0,
  // 1. The corner at 97, 97 is inside the cube's square of 100 but shows blue, because the corner
  // is rounded off.
  for (const Sample& sample :
       {Sample{"inside the mask", {0, 800}, {0.4f, 0, 0.6f}}, Sample{"outside the mask", {70, 800}, kBlue},
        Sample{"added light", {400, 800}, {1, 0, 1}}, Sample{"the letter's stem", {0, -600}, kWhite},
        Sample{"its outline", {36, -600}, kRed}, Sample{"beside the letter", {60, -600}, kBlue},
        Sample{"the cube, before the band", {0, 0}, CubeRenderer().Body},
        Sample{"its rounded corner", {97, 97}, kBlue}, Sample{"the sticker", {0, 50}, kGreen},
        Sample{"the band, beside the cube", {200, 0}, kGreen}}) {
    // The canvas has two units to a pixel and its origin in the middle: 400, 800 becomes pixel
    // 470, 880.
    const Color error = shot.At(sample.Canvas / 2 + Vec2Int(270, 480)) - sample.Expected;
    EXPECT_LT(glm::length(Vec3(error.R, error.G, error.B)), 0.05f) << sample.What;
  }
}

INSTANTIATE_TEST_SUITE_P(, GlesRendererSlowTest,
                         testing::Values(GlesRenderer::Multisampling::OnGpuOnly,
                                         GlesRenderer::Multisampling::Always));

}  // namespace
}  // namespace pluck
