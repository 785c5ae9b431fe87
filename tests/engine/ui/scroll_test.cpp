/*
 * Drives scroll views with simulated fingers and checks their offsets, clicks and recycled cells.
 * The first fixture puts a tall button into the view, so each gesture could be either a click or a
 * scroll. The second counts how often the list makes and binds cells, and works out independently
 * where each cell belongs. Offsets grow as the finger moves up.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/scroll/recycling_list.h"
#include "support/canvas_test.h"

namespace pluck {
namespace {

// A view 1000 high over one button 3000 high.
class ScrollTest : public CanvasTest {
 protected:
  // Members are initialized before this body runs, so the view declared further down already
  // exists here.
  ScrollTest() {
    _view.Content().Add<LinearLayout>(Axis::Vertical, 0.0f).FitContent();
    _view.Content().AddChild<Button>("Row", Band(Anchor::Top, 0, 3000)).OnClick.Subscribe(&_view, [this] {
      ++_clicks;
    });
  }

  ScrollView& _view = _canvas.AddChild<ScrollView>("View", Centered({0, 0}, {800, 1000}));
  int _clicks = 0;
};

TEST_F(ScrollTest, ADragFromAButtonScrollsAndAWobbleClicks) {
  RunFrames(1);
  Drag({0, 0}, {0, 15}, 3);
  Lift({0, 15});
  // Fifteen units are too little to count as a drag, so the button keeps its press and the view
  // stays put.
  EXPECT_EQ(_clicks, 1);
  EXPECT_EQ(_view.Offset(), 0);

  Drag({0, -200}, {0, 200}, 10);
  // The pause before lifting lets the finger's speed die away.
  RunFor(0.3s);
  Lift({0, 200});
  RunFor(1s);
  EXPECT_EQ(_clicks, 1);
  EXPECT_NEAR(_view.Offset(), 400, 1) << "a finger that had come to rest doesn't fling";
}

TEST_F(ScrollTest, AFlingGlidesOnAndATouchStopsItWithoutClicking) {
  Drag({0, -200}, {0, 200}, 10);
  Lift({0, 200});
  RunFrames(10);
  const float caught = _view.Offset();
  // The drag alone accounts for 400; the rest is gliding after the lift.
  EXPECT_GT(caught, 550);
  Tap({0, 0});
  RunFor(1s);
  EXPECT_EQ(_view.Offset(), caught);
  EXPECT_EQ(_clicks, 0);
}

TEST_F(ScrollTest, TheEndsGiveAndSpringBack) {
  Drag({0, 400}, {0, -400}, 10);
  // The finger moves 800 past the start, but the content gives way by less than half of that.
  EXPECT_THAT(_view.Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-320)));
  Lift({0, -400});
  RunFor(1s);
  EXPECT_EQ(_view.Offset(), 0);

  _view.SetOffset(1200);
  Drag({0, -300}, {0, 300}, 3);
  Lift({0, 300});
  RunFor(2s);
  // The content is 3000 high and the view 1000, so the furthest offset is 2000. The fling from
  // 1200 runs into that end and has to settle exactly on it.
  EXPECT_EQ(_view.Offset(), 2000);
}

TEST_F(ScrollTest, ItScrollsOverContentThatWasJustAddedUntilAFingerTakesOver) {
  _view.SetOffset(9999);
  // No frame has run yet, so the clamp must already know the height of the new content.
  EXPECT_EQ(_view.Offset(), 2000);

  const Tween scroll = _view.ScrollTo(0, 1s, Ease::Linear);
  RunFor(0.5s);
  EXPECT_NEAR(_view.Offset(), 1000, 1);
  Drag({0, 0}, {0, 100}, 1);
  EXPECT_FALSE(scroll.IsActive());
}

class RecyclingListTest : public CanvasTest {
 protected:
  RecyclingListTest() {
    _list.SetCells([this](Node&) { ++_made; },
                   [this](Node& cell, int index) {
                     cell.SetName(std::to_string(index));
                     ++_bound;
                   });
    _list.SetCount(1000);
  }

  // Each item that reaches into the view has one active cell in its place, and no other has.
  void ExpectCellsMatchOffset() {
    std::map<std::string, float> expected, actual;
    for (int index = 0; index < _list.Count(); ++index) {
      // Half the view is 250. The first middle lies 20 of padding and half a cell of 50 below the
      // top, and each further one 100 + 10 lower. An item shows while its middle is within 250 +
      // 50 of the centre.
      const float y = 250 - 70 - 110 * static_cast<float>(index) + _list.Offset();
      if (std::abs(y) < 300) expected[std::to_string(index)] = std::round(y);
    }
    for (const Node& cell : _list.Content().Children()) {
      if (!cell.IsActiveSelf()) continue;
      const float y = cell.LocalPosition().y + _list.Content().LocalPosition().y;
      // Insertion fails if two active cells carry the same index.
      EXPECT_TRUE(actual.emplace(cell.Name(), std::round(y)).second);
    }
    EXPECT_EQ(actual, expected);
  }

  RecyclingList& _list = _canvas.AddChild<RecyclingList>("List", Centered({0, 0}, {800, 500}),
                                                         RecyclingList::Metrics{100, 10, 20});
  int _made = 0, _bound = 0;
};

TEST_F(RecyclingListTest, AFewCellsShowEveryItemAndAreBoundOncePerVisit) {
  // Steps of 37 are shorter than the 110 from item to item, so no item is skipped on the way.
  for (int offset = 0; offset < 3000; offset += 37) {
    _list.SetOffset(static_cast<float>(offset));
    RunFrames(1);
    ExpectCellsMatchOffset();
  }
  // The range of 600 in which a middle shows, divided by 110, holds at most six items.
  EXPECT_EQ(_made, 6);
  // Scrolling one way binds each item once as it appears, so the count equals the end of the
  // visible range.
  EXPECT_EQ(_bound, _list.Visible().End);
}

TEST_F(RecyclingListTest, ItCentresAnItemAsFarAsTheEndsAllow) {
  _list.ScrollToItem(500, 1s, Ease::InOutQuint);
  RunFor(1.1s);
  EXPECT_NEAR(_list.CellOf(500)->Position().y, 0, 0.01f);
  // With item 500 at 0, its neighbours lie 110 apart: two on each side are within 300, the third
  // at 330 isn't. The end of the range is exclusive.
  EXPECT_EQ(_list.Visible(), (RecyclingList::Range{498, 503}));
  EXPECT_EQ(_list.CellOf(497), nullptr);
  _list.JumpTo(999);
  EXPECT_EQ(_list.Offset(), _list.MaxOffset());
  ExpectCellsMatchOffset();
}

TEST_F(RecyclingListTest, NewDataIsBoundAnewAndAShorterListComesBackIntoView) {
  _list.JumpTo(700);
  _bound = 0;
  _list.SetCount(1000);
  // The count is the same, but the data may not be, so all five visible cells are bound again.
  EXPECT_EQ(_bound, 5);
  for (const int count : {8, 2, 0}) {
    _list.SetCount(count);
    EXPECT_EQ(_list.Visible().End, count);
    ExpectCellsMatchOffset();
  }
}

}  // namespace
}  // namespace pluck
