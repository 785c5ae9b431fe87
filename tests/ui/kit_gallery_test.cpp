// Builds every widget of the kit. With PLUCK_GALLERY set to a folder, each page is also drawn into it.

#include "engine/render/screen.h"
#include "support/canvas_test.h"
#include "support/gallery.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

// Shared by the widgets below that take a term for their text; captions written out as literals go
// in through SetText instead.
constexpr const char* kTerm = "Start/Loading";

// A test places widgets on the canvas and, for a gallery page, ends with Inspect, which runs the
// common checks and draws the result.
class KitGallery : public CanvasTest {
 protected:
  // The screen gets its size before the first frame runs, so layout never sees another one. The
  // backdrop goes in ahead of the test's own widgets because later siblings are drawn in front.
  KitGallery() {
    Screen::Resize(kDesignSize);
    RunFrames(1);
    kit::Backdrop(_canvas);
  }

  // Waits, checks the labels, checks the touch areas and draws last, so the picture shows the same
  // settled state that the checks saw.
  void Inspect(const std::string& page) {
    RunFor(0.6s);
    for (const Label* label : _canvas.GetComponentsInChildren<Label>()) {
      // Labels that are inactive or disabled may be clipped. A failure prints the label's text,
      // which is the quickest way to find it on the page.
      EXPECT_FALSE(label->IsActiveAndEnabled() && label->IsClipped()) << label->Text();
    }
    for (const Selectable* widget : _canvas.GetComponentsInChildren<Selectable>()) {
      if (!widget->IsActiveAndEnabled()) continue;
      // Probes 59 units left, right, below and above the centre, so a widget must answer across
      // about 118 units both ways. The 88 wide add button of the first page reaches just 44 by its
      // own size, so its touch area has to extend past its picture. A neighbour that covers a
      // probed point also fails here, since the hit must be this very widget.
      for (const Vec2 reach : {Vec2(-59, 0), Vec2(59, 0), Vec2(0, -59), Vec2(0, 59)}) {
        EXPECT_EQ(TouchArea::At(widget->ScreenCenter() + reach), widget) << widget->GetNode().Name();
      }
    }
    DrawIntoGallery("kit_" + page);
  }

  // The text doubles as the node's name, so a failed touch check names the button by its wording.
  // The term is left empty and the caption is set afterwards, which lets a page show literal text.
  static kit::ButtonWidget& Captioned(kit::Host parent, const Placement& placement, const kit::Hue& hue,
                                      const std::string& text, std::string_view icon = {}) {
    auto& button = kit::PushButton(parent, text, placement, hue, {}, icon);
    button.Caption().SetText(text);
    return button;
  }
};

TEST_F(KitGallery, ButtonsAndReadouts) {
  // The result keeps its parts apart: the add button is hung on Root, so it moves with the pill.
  const auto coins =
      kit::Pill(_canvas, At(Anchor::TopLeft, {240, -90}, {360, 84}), "icons/coin", "1 240", 70);
  kit::RoundButton(coins.Root, "Add", At(Anchor::Right, {-30, 0}, {88, 88}), kit::Green, "glyphs/plus");
  kit::Pill(_canvas, At(Anchor::Top, {130, -90}, {320, 84}), "icons/heart", "12:40");
  kit::PushButton(_canvas, "Options", At(Anchor::TopRight, {-90, -90}, {120, 124}), kit::Blue, {},
                  "glyphs/gear");

  Image& frame = kit::Frame(_canvas, Band(Anchor::Top, -290, 190, 80));
  kit::Text(frame, Centered({0, 42}, {600, 56}), kit::Style::Small, "Trip to the Moon");
  auto& road = kit::Bar(frame, Centered({0, -24}, {600, 56}));
  // The fill and the caption are set separately and must be kept in step by hand: 18 / 30 is 0.6.
  road.SetValue(0.6f);
  road.Caption().SetText("18 / 30");
  // Both pictures are added after the bar, so they are drawn over it where they meet its ends.
  kit::Picture(frame, At(Anchor::Left, {84, 4}, {120, 120}), "icons/rocket");
  kit::Picture(frame, At(Anchor::Right, {-84, 4}, {120, 120}), "icons/gift_red");

  auto& round = kit::Row(_canvas, Band(Anchor::Top, -510, 180), 40);
  auto& die = kit::RoundButton(round, "Die", kit::Sized(176, 176), kit::Purple, "icons/die");
  kit::Pill(die, At(Anchor::Bottom, {0, 0}, {190, 62}), {}, "05h 12m");
  kit::Badge(kit::RoundButton(round, "Cup", kit::Sized(176, 176), kit::Purple, "icons/cup_gold"), kit::Red,
             "!");
  kit::Badge(kit::PushButton(round, "Magnet", kit::Sized(180, 176), kit::Purple, {}, "icons/magnet"),
             kit::Gold, "12");
  // Shut off, to put the grey look beside its live neighbours in the same row.
  kit::PushButton(round, "Undo", kit::Sized(180, 176), kit::Purple, {}, "icons/undo").SetInteractable(false);
  kit::CloseButton(round, "Close", kit::Sized(124, 124));

  auto& tiles = kit::Grid(_canvas, Band(Anchor::Top, -760, 190), 5, {176, 186});
  kit::Tile(tiles, kit::Sized(176, 186), "icons/coins_2", "2 500");
  kit::Tile(tiles, kit::Sized(176, 186), "icons/heart_infinite", "30m");
  // Without its back the tile leaves just the icon and the count.
  kit::Tile(tiles, kit::Sized(176, 186), "icons/freeze", "x2").Back.SetEnabled(false);
  // Asks for 120 by 128 in a grid whose cells are 176 by 186, to show how a smaller tile sits
  // there.
  kit::Tile(tiles, kit::Sized(120, 128), "icons/lightning", "x1");

  auto& column = kit::Column(_canvas, Fill({.Top = 890, .Bottom = 30}), 30);
  auto& bars = kit::Row(column, kit::Sized(1000, 60));
  // The two bars stand near the ends of the range: 0.01 of a width of 300 is a sliver of 3 units,
  // and 1 is completely full.
  kit::Bar(bars, kit::Sized(300, 40), kit::Pink).SetValue(0.01f);
  kit::Bar(bars, kit::Sized(300, 64), kit::Green).SetValue(1);
  kit::Pill(bars, kit::Sized(300, 64), "glyphs/clock", "02d 05h");
  kit::IconText(column, kit::Sized(600, 80), "icons/star", kit::Style::Number, "212");
  auto& small = kit::Row(column, kit::Sized(1000, 130));
  Captioned(small, kit::Sized(300, 130), kit::Green, "$1.99");
  Captioned(small, kit::Sized(300, 100), kit::Gold, "Claim");
  Captioned(small, kit::Sized(300, 100), kit::Red, "Quit", "glyphs/home");
  // A long German caption next to an icon is a hard case for the clipping check in Inspect.
  Captioned(column, kit::Sized(640, 170), kit::Blue, "Weiterspielen und gewinnen", "icons/video");
  kit::PushButton(column, "Off", kit::Sized(640, 170), kit::Green, kTerm, "icons/coin")
      .SetInteractable(false);
  auto& play = kit::Row(column, kit::Sized(1000, 220));
  kit::PushButton(play, "Daily", kit::Sized(200, 210), kit::Gold, {}, "icons/calendar");
  kit::Pulse(Captioned(play, kit::Sized(580, 220), kit::Green, "Level 42").GetNode(), 1.02f);
  Inspect("buttons");
}

TEST_F(KitGallery, Popup) {
  // The lift moves the panel up to leave room for the offer card below it.
  const auto popup = kit::PopupFrame(_canvas, {.Size = {920, 1080}, .Lift = 140});
  popup.Title.SetText("Out of space!");
  auto& column = kit::Column(popup.Content, Fill());
  Image& tray = kit::Frame(column, kit::Sized(780, 180));
  auto& cubes = kit::Row(tray, Fill({.Bottom = 8}), 8);
  // Six tiles of 112 with five gaps of 8 take 712 of the tray's 780. The remainder by 4 repeats
  // the pictures in the order 0, 1, 2, 3, 0, 1.
  for (int i = 0; i < 6; ++i)
    kit::Tile(cubes, kit::Sized(112, 120), "symbols/banana_" + std::to_string(i % 4));
  kit::Text(column, kit::Sized(620, 190), kit::Style::Body, "Send every cube back and keep playing!");
  // The icon is part of the text here, while the next button passes it as an argument, so both
  // ways of placing one can be compared.
  Captioned(column, kit::Sized(640, 176), kit::Green, "Continue <sprite=icons/coin> 150");
  Captioned(column, kit::Sized(640, 176), kit::Blue, "Continue", "icons/video");

  // The card hangs on the frame and not on the content, so the column does not lay it out. Its
  // tiles and button need 220 + 400 + 280 and two gaps of 16, which is 932 of its 1000.
  auto& offer = kit::Row(kit::Card(popup.Frame, Centered({0, -640}, {1000, 300})), Fill({.Bottom = 18}), 16);
  kit::Tile(offer, kit::Sized(220, 220), "icons/coins_4", "x900").Back.SetEnabled(false);
  // Exactly filled: three tiles of 128 and two gaps of 8 make 400, so a wider tile or gap needs a
  // wider row.
  auto& items = kit::Row(offer, kit::Sized(400, 200), 8);
  for (const char* icon : {"icons/magnet", "icons/shuffle", "icons/lightning"}) {
    kit::Tile(items, kit::Sized(128, 140), icon, "x2");
  }
  Captioned(offer, kit::Sized(280, 140), kit::Green, "$1.99");
  Inspect("popup");
}

TEST_F(KitGallery, ControlsAndLists) {
  const auto popup =
      kit::PopupFrame(_canvas, {.Title = kTerm, .Size = {920, 1100}, .Lift = 290, .RibbonHue = kit::Blue});
  auto& column = kit::Column(popup.Content, Fill(), 6);
  // One placement serves several rows, since the column decides where each of them goes.
  const Placement line = Band(Anchor::Top, 0, 120, 20);
  kit::SwitchRow(column, "Sound", line, kTerm, "glyphs/sound").SetOn(true);
  kit::SwitchRow(column, "Music", line, kTerm, "glyphs/music");
  auto& checks = kit::Row(column, line);
  kit::CheckRow(checks, "Yes", kit::Sized(360, 120), kTerm).SetOn(true);
  kit::CheckRow(checks, "No", kit::Sized(360, 120), kTerm);
  auto& slides = kit::Row(column, line, 60);
  kit::SliderBar(slides, "Volume", kit::Sized(500, 50)).SetValue(0.7f);
  kit::Switch(slides, "Mute", kit::Sized(168, 88));
  auto& fields = kit::Row(column, line);
  kit::Field(fields, "Empty", kit::Sized(340, 120), kTerm);
  auto& name = kit::Field(fields, "Name", kit::Sized(400, 120));
  // The angle brackets look like the markup that captions accept, so the page shows what a field
  // makes of them in a typed name.
  name.SetText("Mira <u>");
  kit::Text(column, line, kit::Style::Heading, "Silver League");
  kit::Text(column, Band(Anchor::Top, 0, 100), kit::Style::Note,
            "The top ten move up to the next league when the week ends.");

  auto& ranks = kit::LongList(kit::DarkWell(_canvas, At(Anchor::Bottom, {-200, 340}, {620, 580})),
                              Fill(Insets::Sides(16, 6)), 130);
  // The first function builds a cell and the second fills it for an index, finding the label again
  // through the cell. Whatever depends on the index belongs in the second one. Index 0 reads as
  // place 1.
  ranks.SetCells(
      [](Node& cell) {
        kit::Text(kit::Picture(cell, Fill(), "ui/row"), Fill({40, 0, 40, 10}), kit::Style::Entry);
      },
      [](Node& cell, int index) {
        cell.GetComponentInChildren<Label>()->SetText(std::to_string(index + 1) + "   Jonas");
      });
  // The count comes before the jump, as row 20 has to exist first. The 580 tall well has room for
  // about four rows of 130, so the page shows the list far from its start.
  ranks.SetCount(50);
  ranks.JumpTo(20);
  auto& shop = kit::ScrollList(_canvas, At(Anchor::Bottom, {330, 340}, {360, 580}));
  // Five cards of 220 make 1100 in a view 580 tall, so this list really has something to scroll.
  for (int i = 1; i <= 5; ++i) {
    kit::Picture(kit::Card(shop, Band(Anchor::Top, 0, 220)), Fill({20, 20, 20, 40}),
                 "icons/coins_" + std::to_string(i));
  }
  Inspect("controls");
}

TEST_F(KitGallery, Celebration) {
  kit::Rays(_canvas, Centered({0, 100}, {1100, 1100}));
  auto& chest = kit::BareButton(_canvas, "Chest", Centered({0, 100}, {420, 420}));
  // The bobbing is given to the picture and the poke to the button around it, so the two
  // animations work on different nodes.
  kit::Bob(kit::Picture(chest, Fill(), "icons/chest_open_gold").GetNode());
  kit::PokeEvery(chest.GetNode());
  kit::Sparkles(_canvas, Centered({0, 100}, {600, 600}));
  kit::Text(_canvas, Centered({0, 760}, {900, 170}), kit::Style::Hero, "Amazing!");
  kit::Ribbon(_canvas, Centered({0, 560}, {760, 160}), kTerm, kit::Gold);
  kit::Text(_canvas, Centered({0, -400}, {800, 160}), kit::Style::Message,
            "Match three of a kind to clear them from the tray");
  kit::Confetti(_canvas, Centered({0, -200})).Play();
  auto& burst = kit::StarBurst(_canvas, Centered({0, -700}, {400, 400}));
  RunFor(0.4s);
  // The event fires 0.35 s into the 0.6 s that Inspect waits, so the burst is about 0.25 s old
  // when the page is drawn, instead of long finished.
  burst.GetNode().Add<Animation>(AnimationClip().Event(0.35s, [&] { burst.Play(); })).Play();
  Inspect("celebration");
}

TEST_F(KitGallery, AButtonSquashesInsideAndGreysWhileShutOff) {
  auto& button = kit::PushButton(_canvas, "Play", kit::Sized(600, 170), kit::Green, kTerm);
  Press({0, 0});
  RunFor(0.2s);
  EXPECT_LT(button.Content().LocalScale().y, 0.95f);
  // The squash belongs to the content alone; the button's own node keeps its full scale under the
  // finger.
  EXPECT_EQ(button.GetNode().LocalScale(), Vec3(1));

  // The press is never released, so shutting the button off has to undo the squash by itself. The
  // hue set meanwhile is remembered but stays hidden behind the grey face until the button is live
  // again.
  button.SetInteractable(false);
  button.SetHue(kit::Red);
  RunFor(0.5s);
  EXPECT_EQ(button.Content().LocalScale(), Vec3(1));
  EXPECT_EQ(button.Face().CurrentSprite()->Name, "ui/button_grey");
  button.SetInteractable(true);
  EXPECT_EQ(button.Face().CurrentSprite()->Name, "ui/button_red");
}

TEST_F(KitGallery, APopupOpensInAPausedGameAndItsBackgroundAnswersOnlyOutsideItsPanel) {
  // Stops scaled time before the popup exists, so an opening that depended on it would never
  // finish and the taps below would go wrong.
  Time::SetScale(0);
  int closed = 0;
  const auto popup = kit::PopupFrame(_canvas, {.BackgroundName = "OnBackgroundPress"});
  popup.Background.OnClick.Subscribe(&_canvas, [&] { ++closed; });
  RunFor(0.5s);
  // This point lies on the panel, while 800 below the centre is past its edge and reaches the
  // background.
  Tap({0, -480});
  EXPECT_EQ(closed, 0);
  Tap({0, -800});
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Vaskel
