/*
 * Builds the draw list for small scenes on a canvas and in space, then checks what is drawn, in
 * which order, and with which colours, clips and bounds. Order turns the finished batches into a
 * short string that a test can compare at a glance. BoundsOf takes projected vertices back to
 * canvas units, so that expected places can be given in the units of the layout. Several tests
 * change the scene and build again, expecting the list to follow its present state.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "support/drawing_test.h"

namespace pluck {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class DrawListTest : public DrawingTest {
 protected:
  // The initial of each quad's colour, and the number of each batch's cubes.
  std::string Order() {
    const DrawList& list = Build();
    std::string order;
    for (const DrawBatch& batch : list.Batches) {
      if (batch.Draws == DrawBatch::Kind::Cubes) {
        order += std::to_string(batch.Count);
        continue;
      }
      // The first vertex decides the letter: red is tested before green, and a quad with neither
      // counts as blue.
      for (const Quad& quad : std::span(list.Quads).subspan(batch.First, batch.Count))
        order += quad[0].Tint[0] ? 'r' : (quad[0].Tint[1] ? 'g' : 'b');
    }
    return order;
  }

  // In whole canvas units from the middle of the screen.
  static Rect BoundsOf(std::span<const Quad> quads) {
    // Starts inside out, so that the first point sets both corners; without quads it stays that
    // way.
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (const Quad& quad : quads) {
      for (const QuadVertex& vertex : quad) {
        // Dividing by w gives -1 to 1 across the screen, and 540 by 960 is half of a canvas of
        // 1080 by 1920 units.
        const Vec2 point = glm::round(Vec2(vertex.Position) / vertex.Position.w * Vec2(540, 960));
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
      }
    }
    return bounds;
  }
};

TEST_F(DrawListTest, DrawsLayersByOrderAndCubesOverACanvasButUnderEffectsInSpace) {
  AddCube(_canvas, {}, 100);
  AddBox(_canvas, kGreen);
  Node& space = AddSpace(-1).SetLocalPosition({0, 0, 10});
  AddBox(space, kRed);
  AddCube(space);
  AddCube(space, kRight);
  AddBox(Root(), kBlue);
  // The space layer, at order -1, comes first with its two cubes and then its box; the canvas
  // follows with its cube over its box. The blue box hangs from the root, outside both layers, and
  // is left out.
  EXPECT_EQ(Order(), "2rg1");

  space.GetComponent<DrawLayer>()->Order = 1;
  EXPECT_EQ(Order(), "g12r");
}

TEST_F(DrawListTest, AnInnerLayerDrawsItsCubesInItsPlace) {
  AddCube(_canvas, {}, 100);
  AddCube(_canvas, {}, 100);
  Node& popup = _canvas.AddChild<DrawLayer>("Popup").GetNode();
  AddCube(popup, {}, 100);
  AddBox(popup, kRed);
  AddBox(_canvas, kGreen);
  // The popup stands before the green box in the tree, so its box and cube are finished first. The
  // canvas's own two cubes wait for the canvas's quads.
  EXPECT_EQ(Order(), "r1g2");
}

TEST_F(DrawListTest, ASharedPassSortsTheCubesOfBothLayersFromFarToNear) {
  Node& space = AddSpace(-1);
  space.GetComponent<DrawLayer>()->SharesCubePass = true;
  AddCube(space, {0, 0, 10}).Overlay = &GetSprite("obstacles/ice_1");
  AddCube(space, {0, 0, 30});
  AddCube(_canvas, {}, 100);
  AddBox(_canvas, kRed);
  // Three cubes and the overlay of one make four, all in a single batch after the red box.
  ASSERT_EQ(Order(), "r4");
  const auto& cubes = Build().Cubes;
  // The canvas's cube, at depth 20, lands between the two of the space layer.
  EXPECT_THAT((std::array{cubes[0].Center.z, cubes[1].Center.z, cubes[2].Center.z}), ElementsAre(30, 20, 10));
  EXPECT_EQ(cubes[3].Body[3], 0) << "the overlay comes after its cube";

  _canvas.SetActive(false);
  EXPECT_EQ(Order(), "3");
}

TEST_F(DrawListTest, GroupsFadeWhatIsOnAndBelowTheirNodeOnly) {
  Node& outer = _canvas.AddChild<CanvasGroup>("Outer").GetNode();
  outer.GetComponent<CanvasGroup>()->SetAlpha(0.5f);
  Node& inner = AddBox(outer, kRed).GetNode();
  inner.Add<CanvasGroup>().SetAlpha(0.4f);
  AddCube(inner, {}, 100);
  AddBox(outer, kGreen).Additive = true;
  AddBox(_canvas, kBlue);

  const DrawList& list = Build();
  ASSERT_EQ(list.Quads.size(), 3);
  // Alphas multiply down the tree, 0.5 * 0.4 = 0.2, and 0.2 * 255 = 51. The colour is multiplied
  // by alpha too, so red is also 51.
  EXPECT_THAT(list.Quads[0][0].Tint, ElementsAre(51, 0, 0, 51));
  // An additive quad keeps its faded colour, 0.5 * 255 rounded to 128, but has an alpha of 0.
  EXPECT_THAT(list.Quads[1][0].Tint, ElementsAre(0, 128, 0, 0));
  EXPECT_THAT(list.Quads[2][0].Tint, ElementsAre(0, 0, 255, 255));
  EXPECT_FLOAT_EQ(list.Cubes.at(0).Alpha, 0.2f);
}

TEST_F(DrawListTest, MasksIntersectAndEndWithTheirNode) {
  Node& outer = _canvas.AddChild<Mask>("Outer", Centered({}, {400, 400})).GetNode();
  Node& inner = outer.AddChild<Mask>("Inner", Centered({200, 0}, {400, 200})).GetNode();
  AddBox(inner, kRed);
  AddBox(inner, kGreen, Centered({120, 0}, {100, 100}));
  AddBox(_canvas, kBlue);
  // The green box covers x from 270 to 370, since its centre is 200 + 120. The outer mask ends at
  // 200, so the box is dropped.
  ASSERT_EQ(Order(), "rb");
  // The masks share x from 0 to 200 and y from -100 to 100. At two units to a pixel, round the
  // middle at 270, 480, that gives 270 to 370 and 430 to 530.
  EXPECT_EQ(Build().Batches[0].Clip, (PixelRect{{270, 430}, {370, 530}}));
  EXPECT_EQ(Build().Batches[1].Clip, (PixelRect{{0, 0}, {540, 960}}));
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
  // Covers x from 550 to 650, just past the canvas edge at 540.
  AddBox(_canvas, kRed, Centered({600, 0}, {100, 100}));
  AddBox(_canvas, kRed.WithAlpha(0));
  AddBox(_canvas, kRed).SetEnabled(false);
  AddBox(_canvas, kRed).GetNode().SetLocalScale(0);
  // Turned half round, this depth-tested box has its back to the viewer and is dropped.
  Image& reverse = AddBox(_canvas, kRed);
  reverse.DepthTested = true;
  reverse.GetNode().SetLocalRotation(AngleAxis(180, kUp));
  AddCube(_canvas, {}, 100).Enclosed = true;
  AddCube(_canvas, {}, 0);
  AddCube(_canvas, {0, -1200, 0}, 100);
  EXPECT_EQ(Order(), "");

  // Reaches in to x = 530, and the cube below to y = -950, so both are partly on the screen and
  // must be kept.
  AddBox(_canvas, kGreen, Centered({580, 0}, {100, 100})).DepthTested = true;
  AddCube(_canvas, {0, -1000, 0}, 100);
  EXPECT_EQ(Order(), "1g");
}

TEST_F(DrawListTest, OnlyAnOpaquePictureOverTheWholeScreenHidesWhatCameBefore) {
  AddBox(_canvas, kRed);
  AddBox(_canvas, kGreen.WithAlpha(0.9f), Fill());
  AddBox(_canvas, kGreen, Fill({.Top = 4}));
  // One green sheet is slightly see-through and the other leaves 4 units bare at the top, so
  // neither may hide the red box.
  EXPECT_EQ(Order(), "rgg");
  AddBox(_canvas, kBlue, Fill());
  EXPECT_EQ(Order(), "b");
  EXPECT_EQ(Build().Batches.at(0).Draws, DrawBatch::Kind::OpaqueQuads);
}

TEST_F(DrawListTest, FitsAndFillsAPicture) {
  using Fit = Image::Fit;
  using Method = Image::FillMethod;
  struct Case {
    Fit Fitting;
    Method Filling;
    float Amount;
    Rect Shown;
  };
  auto& coin = _canvas.AddChild<Image>("Coin", Centered({}, {400, 200}), "icons/coin");
  // The picture is square, so Inside gives it 200 by 200 in the 400 by 200 box. The amount then
  // cuts the fitted picture: a quarter of the stretched 400 is 100 wide, and a quarter clockwise
  // is the upper right part.
  for (const Case& c : {Case{Fit::Inside, Method::FromLeft, 1, {{-100, -100}, {100, 100}}},
                        Case{Fit::Stretch, Method::FromLeft, 0.25f, {{-200, -100}, {-100, 100}}},
                        Case{Fit::Inside, Method::FromTop, 0.25f, {{-100, 50}, {100, 100}}},
                        Case{Fit::Inside, Method::Clockwise, 0.25f, {{0, 0}, {100, 100}}},
                        Case{Fit::Cover, Method::FromRight, 1, {{-200, -100}, {200, 100}}}}) {
    coin.Fitting = c.Fitting;
    coin.Filling = c.Filling;
    coin.FillAmount = c.Amount;
    EXPECT_EQ(BoundsOf(Build().Quads), c.Shown) << c.Shown.Min.x << ", " << c.Shown.Min.y;
  }
  const Quad covering = Build().Quads.at(0);
  // To cover a box twice as wide as high, the square picture shows its full width but half its
  // height.
  EXPECT_NEAR((covering[2].Uv.x - covering[0].Uv.x) / (covering[0].Uv.y - covering[2].Uv.y), 2, 0.01f);
}

TEST_F(DrawListTest, SlicedCornersKeepTheirSizeUntilTheyMustShrinkBothWays) {
  auto& panel = _canvas.AddChild<Image>("Panel", Centered({}, {600, 600}), "shapes/rounded_40");
  const float border = panel.CurrentSprite()->Slice.Left;
  ASSERT_EQ(Build().Quads.size(), 9);
  EXPECT_EQ(BoundsOf(std::span(Build().Quads).first(1)).Size(), Vec2(border));
  panel.GetNode().SetSize({600, 20});
  // A height of 20 leaves 10 for each corner, and the corner's width shrinks with it to keep its
  // shape.
  EXPECT_EQ(BoundsOf(std::span(Build().Quads).first(1)).Size(), Vec2(10));
}

TEST_F(DrawListTest, PicturesAndLettersShareABatchAndCubesAnother) {
  for (int i = 0; i < 50; ++i) {
    _canvas.AddChild<Image>("Button", Centered({}, {300, 150}), "ui/button_green");
    _canvas.AddChild<Label>("Text", Centered({}, {300, 150}), TextStyle{}, "Go <sprite=icons/coin>");
    AddCube(_canvas, {i, 0, 0}, 100);
  }
  EXPECT_EQ(Build().Batches.size(), 2);
  // A sliced button takes 9 quads and its text 3: two letters and the icon, with none for the
  // space.
  EXPECT_EQ(Build().Quads.size(), 50 * (9 + 3));
}

}  // namespace
}  // namespace pluck
