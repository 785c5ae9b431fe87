/*
 * Builds the readouts from capsules, pictures and labels. Each one first makes its root with the
 * caller's placement, then reads the height of that root and derives its measures from it, so the
 * placement has to give a height by then. Pills, tiles and badges are plain nodes whose parts are
 * handed back to the caller. The bar is a component that keeps its value, and its changes go
 * through SetValue.
 */
#include "ui/kit/readouts.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace Vaskel::kit {
namespace {

// Parts of the widget's height.
constexpr float kPillIconSize = 1.25f;
constexpr float kPillIconCenter = 0.3f;
constexpr float kPillGlyphCenter = 0.55f;
constexpr float kPillMargin = 0.3f;
constexpr float kPillLetterSize = 0.6f;
constexpr float kTileIconSize = 0.68f;
constexpr float kTileIconLift = 0.08f;
constexpr float kTileLetterSize = 0.25f;
constexpr float kTileAmountLift = 0.19f;
constexpr float kBadgeLetterSize = 0.56f;
constexpr float kBadgeMargin = 0.14f;
constexpr float kBadgeGlyphMargin = 0.2f;
constexpr float kBadgeGlyphDrop = 0.04f;
constexpr float kBarInset = 0.09f;
constexpr float kBarLetterSize = 0.68f;

constexpr Vec2 kBadgeSize{68, 68};
constexpr Vec2 kBadgeInset{-16, -16};

}  // namespace

PillParts Pill(Host parent, const Placement& placement, std::string_view icon, std::string text,
               float endRoom) {
  Node& root = Group(parent, "Pill", placement);
  const float height = root.Size().y;
  Image& back = Capsule(root, Fill(), "ui/pill");
  const float iconSize = height * (IsGlyph(icon) ? kPillLetterSize : kPillIconSize);
  const float iconCenter = height * (IsGlyph(icon) ? kPillGlyphCenter : kPillIconCenter);
  const float margin = height * kPillMargin;
  // The value starts a third of a margin after the icon. At a height of 80 a picture is 100 wide
  // around 24, so it sticks out 26 on the left and ends at 74, and the text starts at 82. A glyph
  // is 48 wide around 44, which gives 76. With no icon the text starts at the margin, 24.
  const Insets room{.Left = icon.empty() ? margin : iconCenter + iconSize / 2 + margin / 3,
                    .Right = std::max(margin, endRoom)};
  Label& value = Text(root, Fill(room), Style::Number.Sized(height * kPillLetterSize), std::move(text));
  return {root, back, Picture(root, At(Anchor::Left, {iconCenter, 0}, Vec2(iconSize)), icon), value};
}

TileParts Tile(Host parent, const Placement& placement, std::string_view icon, std::string amount) {
  Node& root = Group(parent, "Tile", placement);
  const float height = root.Size().y;
  const float letters = height * kTileLetterSize;
  // Braces evaluate from left to right, so the back becomes the first child, then the icon, then
  // the amount. Keep the list in that order.
  return {root, Picture(root, Fill(), "ui/tile"),
          Picture(root, Centered({0, height * kTileIconLift}, Vec2(height * kTileIconSize)), icon),
          Text(root, Band(Anchor::Bottom, height * kTileAmountLift, letters * 1.5f),
               Style::Number.Sized(letters), std::move(amount))};
}

BadgeParts Badge(Host parent, const Hue& hue, std::string text) {
  return Badge(parent, At(Anchor::TopRight, kBadgeInset, kBadgeSize), hue, std::move(text));
}

BadgeParts Badge(Host parent, const Placement& placement, const Hue& hue, std::string text) {
  Node& root = Group(parent, "Badge", placement);
  const float height = root.Size().y;
  Image& back = Capsule(root, Fill(), hue.Of("ui/badge"));
  const float margin = height * kBadgeMargin;
  Label& count = Text(root, Fill({margin, 0, margin, margin / 2}),
                      Style::Number.Sized(height * kBadgeLetterSize), std::move(text));
  count.SetMaterial(Outlined(hue.Line));
  return {root, back, count};
}

Node& GlyphBadge(Host parent, const Placement& placement, const Hue& hue, std::string_view glyph) {
  // The badge's own label stays, blank, under the glyph. At a height of 68 the glyph is inset by
  // 13.6 on each side.
  Node& root = Badge(parent, placement, hue).Root;
  const float height = root.Size().y;
  Image& picture = Picture(root, Fill(Insets::All(height * kBadgeGlyphMargin)), glyph);
  picture.Shadow = hue.Line;
  picture.ShadowDrop = height * kBadgeGlyphDrop;
  return root;
}

void BarWidget::OnBuild() {
  const float height = GetNode().Size().y;
  _track = &Capsule(*this, Fill(), "ui/bar_track");
  // The fill sits in a lane of its own, so that its anchors measure progress within the rim and
  // not across the whole track.
  _filling =
      &Capsule(Group(*this, "Lane", Fill(Insets::All(height * kBarInset))), Fill(), _hue.Of("ui/bar_fill"));
  // Negative insets make the caption taller than the bar: 90 for a bar of 60, with letters of
  // 40.8.
  _caption = &Text(*this, Fill({height / 2, -height / 4, height / 2, -height / 4}),
                   Style::Number.Sized(height * kBarLetterSize));
  // Needs _filling, and hides it until there is progress.
  SetValue(0);
}

void BarWidget::SetValue(float value) {
  // NaN fails the comparison and becomes 0, which clamping alone might not ensure.
  _value = value > 0 ? Clamp01(value) : 0;
  Node& filling = _filling->GetNode();
  // The least progress is a whole dot rather than a squeezed one.
  const Vec2 lane = filling.Parent()->Size();
  // A bar of 400 by 60 has a lane of 389.2 by 49.2, so a value of 0.05 is drawn as 0.126, while
  // Value still gives 0.05. A lane that is no wider than high skips this, as the ratio would be 1
  // or more, or a division by zero.
  const float shown = lane.x > lane.y ? std::max(_value, lane.y / lane.x) : _value;
  // The right anchor is a share of the lane, so the fill follows a later change of width, but the
  // least length is worked out again only at the next SetValue.
  filling.Place({.AnchorMin = Anchor::BottomLeft, .AnchorMax = {shown, 1}}).SetActive(_value > 0);
}

Tween BarWidget::TweenValue(float to, Seconds duration) {
  // Starts from the true value, not the drawn length, and each step is clamped by SetValue.
  return TweenTo(*this, [this] { return _value; }, [this](float value) { SetValue(value); }, to, duration);
}

BarWidget& Bar(Host parent, const Placement& placement, const Hue& hue) {
  return parent->AddChild<BarWidget>("Bar", placement, hue);
}

}  // namespace Vaskel::kit
