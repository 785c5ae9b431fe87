/*
 * Assembles toggles, a slider and a text field from the kit's pictures and labels, then connects
 * those parts to the engine component that holds the state. Toggles repaint through
 * OnShownChanged, while the slider and the field receive their parts through SetParts. In the two
 * row widgets the Toggle sits on the whole row, but only the switch or the box squashes.
 */
#include "ui/kit/controls.h"

#include "engine/tween/tweens.h"
#include "ui/kit/basics.h"
#include "ui/kit/buttons.h"

namespace Vaskel::kit {
namespace {

constexpr Vec2 kSwitchSize{168, 88};
constexpr Seconds kSlideTime = 160ms;
constexpr float kKnobSize = 96;
constexpr float kCheckSize = 88;
constexpr float kGlyphSize = 68;
constexpr float kRowGap = 26;
constexpr float kFieldMargin = 32;
constexpr Vec2 kCaretSize{5, 60};

void DressAsSwitch(Toggle& toggle, Node& node) {
  const Vec2 size = node.Size();
  Image& track = Capsule(node, Fill(), "ui/toggle_off");
  // The knob's centre moves this far to either side of the middle. At 168 by 88 that is 40, which
  // puts it over the centres of the track's round ends.
  const float travel = (size.x - size.y) / 2;
  // The knob keeps its proportion to the track: 96 on a track 88 high, so it stands out by 4 above
  // and below. It starts on the off side, matching the track's first sprite.
  Node& knob =
      Picture(node, Centered({-travel, 0}, Vec2(size.y * kKnobSize / kSwitchSize.y)), "ui/knob").GetNode();
  SquashWhenPressed(toggle, node);
  toggle.OnShownChanged.Subscribe(&knob, [&track, &knob, travel](bool on) {
    track.SetSprite(on ? "ui/toggle_on" : "ui/toggle_off");
    // A second flip during the slide would otherwise leave two tweens pulling the knob to opposite
    // ends.
    KillTweens(knob);
    const Vec2 end(on ? travel : -travel, 0);
    // A knob that is out of sight is put straight at its end, so a state set before the screen
    // opens does not slide in late.
    if (knob.IsActiveInHierarchy()) {
      TweenAnchoredMove(knob, end, kSlideTime).SetEase(Ease::OutBack).SetUnscaled();
    } else {
      knob.SetAnchoredPosition(end);
    }
  });
}

// Positions refer to a widget's centre, so half the size brings its left edge flush with the
// parent's.
Placement AtLeftEnd(float size) {
  return At(Anchor::Left, {size / 2, 0}, Vec2(size));
}

}  // namespace

Toggle& Switch(Host parent, std::string name, const Placement& placement) {
  auto& toggle = parent->AddChild<Toggle>(std::move(name), placement);
  DressAsSwitch(toggle, Group(toggle, "Switch"));
  return toggle;
}

Toggle& SwitchRow(Host parent, std::string name, const Placement& placement, std::string_view term,
                  std::string_view glyph) {
  auto& toggle = parent->AddChild<Toggle>(std::move(name), placement);
  Picture(toggle, AtLeftEnd(kGlyphSize), glyph, Colors::Ink);
  // The term gets what the glyph and the switch leave: it starts 94 from the left and ends 194
  // from the right, a gap of 26 on each side.
  Term(toggle, Fill({.Left = kGlyphSize + kRowGap, .Right = kSwitchSize.x + kRowGap}), Style::Entry, term);
  DressAsSwitch(toggle, Group(toggle, "Switch", At(Anchor::Right, {-kSwitchSize.x / 2, 0}, kSwitchSize)));
  return toggle;
}

Toggle& CheckRow(Host parent, std::string name, const Placement& placement, std::string_view term) {
  auto& toggle = parent->AddChild<Toggle>(std::move(name), placement);
  Image& box = Picture(toggle, AtLeftEnd(kCheckSize), "ui/checkbox_off");
  Term(toggle, Fill({.Left = kCheckSize + kRowGap}), Style::Entry, term);
  SquashWhenPressed(toggle, box.GetNode());
  toggle.OnShownChanged.Subscribe(
      &box, [&box](bool on) { box.SetSprite(on ? "ui/checkbox_on" : "ui/checkbox_off"); });
  return toggle;
}

Slider& SliderBar(Host parent, std::string name, const Placement& placement) {
  auto& slider = parent->AddChild<Slider>(std::move(name), placement);
  Capsule(slider, Fill(), "ui/toggle_off");
  // The filling starts as large as the track and is added after it; the slider is given its node
  // together with the knob's.
  Node& filling = Capsule(slider, Fill(), "ui/toggle_on").GetNode();
  slider.SetParts(&filling, &Picture(slider, Sized(kKnobSize, kKnobSize), "ui/knob").GetNode());
  return slider;
}

TextInput& Field(Host parent, std::string name, const Placement& placement,
                 std::string_view placeholderTerm) {
  auto& input = parent->AddChild<TextInput>(std::move(name), placement);
  Well(input, Fill());
  // The placeholder and the typed text share one placement and alignment, so the line does not
  // jump when one replaces the other.
  const Placement line = Fill(Insets::Sides(kFieldMargin, 0));
  const TextStyle style = Style::Entry.Aligned(TextAlign::Center);
  Label& placeholder = Term(input, line, style.Colored(Colors::FaintInk), placeholderTerm);
  Label& typed = Text(input, line, style);
  // The caret is a child of the typed label, so its position is relative to that label and not to
  // the field.
  Image& caret = Picture(typed, Centered({0, 0}, kCaretSize), "white", Colors::Link);
  // Without this the sprite would keep its own shape instead of filling the thin 5 by 60 bar.
  caret.Fitting = Image::Fit::Stretch;
  input.SetParts(typed, caret.GetNode(), &placeholder.GetNode());
  return input;
}

}  // namespace Vaskel::kit
