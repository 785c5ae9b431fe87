/*
 * Sends simulated touches to a canvas and checks which control gets them and what it makes of
 * them. The fixture's buttons write their names to a list when clicked, and NameAt asks directly
 * which area lies under a point. Points are given in canvas units around the middle and converted
 * by Pixel where the input or TouchArea expects pixels. Several tests change or destroy controls
 * between press and lift, or inside a click, since those are the moments when a stored target may
 * be gone.
 */
#include <gmock/gmock.h>

#include "engine/render/draw_layer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/link_area.h"
#include "engine/ui/mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/canvas_test.h"

namespace pluck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{0, 0};
constexpr Vec2 kAside{400, 0};

class TouchTest : public CanvasTest {
 protected:
  Button& AddButton(Node& parent, const std::string& name,
                    const Placement& placement = Centered(kMiddle, {200, 200})) {
    auto& button = parent.AddChild<Button>(name, placement);
    // The name is captured by value, because the argument may be a temporary that is gone by the
    // time of the click.
    button.OnClick.Subscribe(&_canvas, [this, name] { _clicks.push_back(name); });
    return button;
  }

  static std::string NameAt(Vec2 point) {
    const TouchArea* area = TouchArea::At(Pixel(point));
    return area ? area->GetNode().Name() : "";
  }

  std::vector<std::string> _clicks;
};

TEST_F(TouchTest, AFingerTapsOrSwipesByItsTimeAndDistance) {
  std::vector<std::string> seen;
  Input::Current().OnFingerUp.Subscribe(
      &_canvas, [&](const Finger& finger) { seen.emplace_back(finger.IsTap ? "tap" : "up"); });
  Input::Current().OnFingerSwipe.Subscribe(&_canvas, [&](const Finger&) { seen.emplace_back("swipe"); });

  Tap(kMiddle);
  // A lifted finger is still listed right after its tap, and the assertion guards the index used
  // below.
  ASSERT_EQ(Input::Current().Fingers().size(), 1u);
  Drag(kMiddle, kAside, 5);
  // After five steps to x = 400, the position before the last one is 320.
  EXPECT_EQ(Input::Current().Fingers()[0].LastPosition, Pixel(kAside * 0.8f));
  Lift(kAside);
  Press(kMiddle);
  RunFor(0.5s);
  Lift(kMiddle);
  Press(kMiddle);
  Touch(TouchEvent::Kind::Cancel, kMiddle);
  Lift(kMiddle);

  // The swipe is reported after the finger's up. Holding for half a second makes the third touch
  // no tap, and a cancel counts as an up, after which the late lift adds nothing.
  EXPECT_THAT(seen, ElementsAre("tap", "up", "swipe", "up", "up"));
  EXPECT_THAT(Input::Current().Fingers(), IsEmpty());
}

// Otherwise the tap that closes a popup would also collect the cube behind it.
TEST_F(TouchTest, ATapStaysOverTheInterfaceWhenItsButtonHidesItself) {
  Button& button = AddButton(_canvas, "Close");
  button.OnClick.Subscribe(&button, [&] { button.GetNode().SetActive(false); });
  Finger lifted;
  Input::Current().OnFingerUp.Subscribe(&_canvas, [&](const Finger& finger) { lifted = finger; });

  Tap(kMiddle);
  // The button is hidden by its click before the flags are looked at, yet this finger still counts
  // as over the interface. The second tap finds nothing there.
  EXPECT_TRUE(lifted.StartedOverGui && lifted.IsOverGui);
  Tap(kMiddle);
  EXPECT_FALSE(lifted.StartedOverGui || lifted.IsOverGui);
}

TEST_F(TouchTest, AFingerMeetsWhatIsDrawnLast) {
  Node& overlay = AddCanvas(5);
  Node& later = AddCanvas(1);
  Node& first = AddButton(_canvas, "First").GetNode();
  // The inner layer's order of 99 must not lift the child above siblings of its parent.
  AddButton(first, "Child").GetNode().Add<DrawLayer>(nullptr, 99);
  EXPECT_EQ(NameAt(kMiddle), "Child");
  AddButton(_canvas, "Second");
  EXPECT_EQ(NameAt(kMiddle), "Second") << "the order of an inner layer doesn't count";
  // Moving the parent takes its child along, in front of Second.
  first.SetAsLastSibling();
  EXPECT_EQ(NameAt(kMiddle), "Child");

  AddButton(overlay, "Overlay");
  AddButton(later, "Later");
  // It isn't under a canvas, so it is not drawn and can't be touched, though it was added last.
  AddButton(Root(), "NeverDrawn");
  EXPECT_EQ(NameAt(kMiddle), "Overlay");
  // The finger passes through the whole overlay to the canvas next in order.
  overlay.Add<CanvasGroup>().BlocksRaycasts = false;
  EXPECT_EQ(NameAt(kMiddle), "Later");
  later.GetComponent<DrawLayer>()->SetEnabled(false);
  EXPECT_EQ(NameAt(kMiddle), "Child");
}

TEST_F(TouchTest, AnAreaFollowsItsTransformItsMaskAndTheLeastTouchSize) {
  Node& window = _canvas.AddChild("Window", Centered(kMiddle, {1000, 600}));
  Node& bar = AddButton(window, "Bar", Centered(kMiddle, {800, 20})).GetNode();
  // The bar reaches only 10 from its middle, but the touch size makes it answer at 55 and no
  // longer at 65.
  EXPECT_EQ(NameAt({390, 55}), "Bar");
  EXPECT_EQ(NameAt({390, 65}), "");

  bar.SetLocalRotation(AngleAxis(90, kForward));
  EXPECT_EQ(NameAt({390, 0}), "");
  EXPECT_EQ(NameAt({0, 390}), "Bar");
  window.Add<Mask>();
  // The window reaches 300 up from the middle, so the mask cuts off 390 and leaves 290.
  EXPECT_EQ(NameAt({0, 390}), "");
  EXPECT_EQ(NameAt({0, 290}), "Bar");

  // With a scale of zero there is no area left, and the least touch size must not bring one back.
  bar.SetLocalScale(0);
  EXPECT_EQ(NameAt(kMiddle), "");
}

TEST_F(TouchTest, AButtonClicksWhenTheFingerLiftsOnItHoweverLate) {
  std::vector<bool> pressed;
  AddButton(_canvas, "Left").OnPressedChanged.Subscribe(&_canvas, [&](bool down) {
    pressed.push_back(down);
  });
  AddButton(_canvas, "Right", Centered(kAside, {200, 200}));

  Drag(kMiddle, kAside, 4);
  Lift(kAside);
  // Neither button clicks: Left was pressed but not lifted on, and Right was lifted on but not
  // pressed.
  EXPECT_THAT(_clicks, IsEmpty());

  Drag(kMiddle, kAside, 4);
  Touch(TouchEvent::Kind::Move, kMiddle);
  RunFor(3s);
  Lift(kMiddle);
  EXPECT_THAT(_clicks, ElementsAre("Left"));
  // The first pair is the drag away. In the second gesture the button is released on leaving,
  // pressed again on return and released by the lift.
  EXPECT_THAT(pressed, ElementsAre(true, false, true, false, true, false));
}

TEST_F(TouchTest, TwoFingersOnOneButtonClickOnce) {
  AddButton(_canvas, "Buy");
  Press(kMiddle, 0);
  Press(kMiddle, 1);
  Lift(kMiddle, 0);
  Lift(kMiddle, 1);
  EXPECT_THAT(_clicks, ElementsAre("Buy"));
}

TEST_F(TouchTest, AButtonThatIsTakenAwayUnderTheFingerDoesNotClick) {
  using Change = std::function<void(Button&)>;
  const std::vector<std::pair<std::string, Change>> cases{
      {"shut off", [](Button& b) { b.SetInteractable(false); }},
      {"shut off for a moment",
       [this](Button& b) {
         b.SetInteractable(false);
         RunFrames(1);
         // Being enabled again before the lift must not revive the press that was lost.
         b.SetInteractable(true);
       }},
      {"group", [](Button& b) { b.GetNode().Add<CanvasGroup>().Interactable = false; }},
      {"hidden", [](Button& b) { b.GetNode().SetActive(false); }},
      {"destroyed", [](Button& b) { b.GetNode().Destroy(); }},
      {"covered", [this](Button&) { AddButton(_canvas, "Cover"); }},
      {"cancelled", [this](Button&) { Touch(TouchEvent::Kind::Cancel, kMiddle); }},
  };
  for (const auto& [name, change] : cases) {
    // Each new button is drawn over those left from earlier cases, so the press reaches this one.
    // Some changes destroy it, so the reference must not be used after them.
    Button& button = AddButton(_canvas, name);
    Press(kMiddle);
    change(button);
    RunFrames(1);
    Lift(kMiddle);
  }
  EXPECT_THAT(_clicks, IsEmpty());
}

TEST_F(TouchTest, AButtonMayBeDestroyedOrThrowInTheMiddleOfItsClick) {
  AddButton(_canvas, "Below").OnClick.Subscribe(&_canvas, [] { throw std::runtime_error("broken"); });
  const Handle<Button> button = AddButton(_canvas, "Doomed");
  button->OnClick.Subscribe(button.Get(), [&] {
    button->GetNode().Destroy();
    // Carries out the destruction while the click is still being handed to the button's
    // subscribers, instead of waiting for a later moment.
    World::Current().DestroyPending();
  });
  // Subscribed by the button itself, so it must be skipped once the handler before it has
  // destroyed the button.
  button->OnClick.Subscribe(button.Get(), [] { ADD_FAILURE() << "a handler outlived its owner"; });

  Tap(kMiddle);
  EXPECT_FALSE(button);
  Tap(kMiddle);
  Tap(kMiddle);
  // Each name is recorded by the handler from AddButton, which runs before the one that throws.
  // The second tap on Below shows that the first error left the button working.
  EXPECT_THAT(_clicks, ElementsAre("Doomed", "Below", "Below"));
  EXPECT_EQ(TakeFaults().size(), 2u);
}

TEST_F(TouchTest, AGroupOfTogglesKeepsOneOn) {
  auto& alone = _canvas.AddChild<Toggle>("Alone", Centered({0, 400}));
  Node& group = _canvas.AddChild<ToggleGroup>("Group").GetNode();
  auto& left = group.AddChild<Toggle>("Left", Centered(kMiddle));
  auto& right = group.AddChild<Toggle>("Right", Centered(kAside));
  std::vector<bool> heard;
  left.OnValueChanged.Subscribe(&left, [&](bool on) { heard.push_back(on); });

  // Turns it on silently, so the one value heard is its switching off when Right is tapped.
  left.SetOnWithoutNotify(true);
  Tap(kAside);
  // A second tap can't turn off the toggle that is on in the group, whereas Alone goes on and off
  // freely.
  Tap(kAside);
  EXPECT_TRUE(right.IsOn());
  EXPECT_THAT(heard, ElementsAre(false));

  Tap({0, 400});
  EXPECT_TRUE(alone.IsOn());
  Tap({0, 400});
  EXPECT_FALSE(alone.IsOn());
}

TEST_F(TouchTest, ASliderFollowsTheFingerUpToItsEnds) {
  auto& slider = _canvas.AddChild<Slider>("Slider", Centered(kMiddle, {400, 40}));
  Node& fill = slider.GetNode().AddChild("Fill", Fill());
  slider.SetParts(&fill);
  Tap({-100, 0});
  // The slider runs from -200 to 200, so -100 is a quarter of the way and fills 100 of its 400.
  EXPECT_NEAR(fill.Size().x, 100, 0.1f);
  // The finger leaves the slider on both axes, but the slider keeps following it and stops at its
  // end.
  Drag(kMiddle, {500, 300}, 3);
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(TouchTest, ATextInputKeepsWholePrintableCharactersUpToItsLimit) {
  auto& field = _canvas.AddChild<TextInput>("Field", Centered(kMiddle, {400, 120}));
  field.CharacterLimit = 4;
  std::vector<std::string> submitted;
  field.OnSubmit.Subscribe(&field, [&](const std::string& text) { submitted.push_back(text); });
  Input& input = Input::Current();

  // The field isn't being edited yet, so this text is dropped and not kept for later.
  input.PushText("unheard");
  Tap(kMiddle);
  EXPECT_TRUE(_ports.Device.Keyboard);
  input.PushText("Z\n\xFF\xC0\x80\xED\xA0\x80oë🙂 too long");
  RunFrames(1);
  // The newline and the malformed bytes are dropped without using up the limit, which counts
  // characters: these four take eight bytes in UTF-8.
  EXPECT_EQ(field.Text(), "Zoë🙂");
  input.Push(Key::Backspace);
  input.Push(Key::Enter);
  // Text and keys keep their order within the frame. Enter has ended the editing by now, so this
  // isn't added.
  input.PushText("!");
  RunFrames(1);
  EXPECT_EQ(field.Text(), "Zoë");

  Tap(kMiddle);
  Tap(kAside);
  EXPECT_FALSE(field.IsEditing() || _ports.Device.Keyboard);
  // Tapping elsewhere closes the field without submitting it a second time.
  EXPECT_THAT(submitted, ElementsAre("Zoë"));
}

TEST_F(TouchTest, OnlyTheLinksOfALabelTakeATap) {
  AddButton(_canvas, "Behind", Fill());
  Node& text = _canvas.AddChild("Text", Centered(kMiddle, {1000, 100}));
  text.Add<Label>(TextStyle{.Align = TextAlign::Left}, "<link=terms>Terms</link> of playing this game");
  text.Add<LinkArea>().OnLinkClick.Subscribe(&text, [this](const std::string& id) { _clicks.push_back(id); });
  // The text starts at the left edge, -500, so this falls on the link and the next tap on plain
  // words, which let it through to the button behind.
  Tap({-450, 0});
  Tap({-200, 0});
  EXPECT_THAT(_clicks, ElementsAre("terms", "Behind"));
}

}  // namespace
}  // namespace pluck
