/*
 * Builds what a sheet shows: a scrim over everything, then a paper with its rows from top to
 * bottom, whose buttons lead to `Close`. Rows are placed by a running height, so their order in
 * the code is their order on the paper, and the paper gets its own size only after the last of
 * them.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/standin/sheet.h"

namespace pluck {
namespace {

constexpr Color kScrim = Color::Hex(0x0B0D17, 0.78f);
constexpr Color kPaper = Color::Hex(0xF7F8FB);
constexpr Color kInk = Color::Hex(0x232838);
constexpr Color kFaintInk = Color::Hex(0x646C82);
constexpr Color kAccent = Color::Hex(0x2563EB);
constexpr Color kQuiet = Color::Hex(0xE1E5EE);
constexpr Color kCaution = Color::Hex(0xFFE08A);
constexpr Color kPressedTint = Color::Hex(0xD0D0D0);
constexpr TextStyle kText{.Face = Typeface::Body, .Size = 44, .Fill = kInk};

constexpr float kWidth = 960;
constexpr float kMargin = 60;
constexpr Seconds kRiseTime = 0.2s;

Image& AddShape(Node& node, std::string_view sprite, Color color) {
  auto& image = node.Add<Image>(sprite);
  image.SetColor(color);
  return image;
}

// A term where `parameters` are given.
void AddText(Node& node, const TextStyle& style, std::string_view text,
             const TextParameters* parameters = nullptr) {
  auto& label = node.Add<Label>(style);
  // Texts such as a file name are shown as they stand, with no markup read in them.
  label.SetRichText(false);
  if (parameters) {
    label.SetTerm(text, *parameters);
  } else {
    label.SetText(text);
  }
}

Button& AddButton(Node& node, std::string_view text, Color face, Color ink,
                  const TextParameters* parameters) {
  Image& image = AddShape(node, "shapes/rounded_40", face);
  AddText(node.AddChild("Label", Fill(Insets::Sides(30, 10))), kText.Sized(52).Colored(ink), text,
          parameters);
  auto& button = node.Add<Button>();
  button.OnPressedChanged.Subscribe(
      &image, [&image, face](bool pressed) { image.SetColor(pressed ? face * kPressedTint : face); });
  return button;
}

}  // namespace

void Sheet::OnBuild() {
  AddShape(GetNode(), "white", kScrim).Fitting = Image::Fit::Stretch;
  // No click is subscribed here, so a touch beside the paper doesn't close the sheet.
  GetNode().Add<TouchArea>();

  Node& paper = GetNode().AddChild("Paper");
  AddShape(paper, "shapes/rounded_64", kPaper);
  float height = 0;
  const auto row = [&](std::string name, float gap, Vec2 size) -> Node& {
    height += gap + size.y;
    // Places are measured from the paper's top to the row's middle. The heading brings the height
    // to 50 + 80 = 130 and sits at 40 - 130 = -90; the picture brings it to 410 and sits at -290.
    return paper.AddChild(std::move(name), At(Anchor::Top, {0, size.y / 2 - height}, size));
  };
  constexpr float kRowWidth = kWidth - 2 * kMargin;

  // Null means that the content is finished text rather than terms to look up. The detail is shown
  // as it stands in both cases.
  const TextParameters* terms = _content.Terms ? &_content.Parameters : nullptr;
  Node& heading = row("Heading", 50, {420, 80});
  AddShape(heading, "shapes/rounded_40", kCaution);
  AddText(heading.AddChild("Label", Fill(Insets::Sides(30, 0))), kText.Sized(38), _content.Heading, terms);
  row("Picture", 40, {240, 240}).Add<Image>(_content.Picture);
  AddText(row("Title", 20, {kRowWidth, 100}), kText.Sized(72), _content.Title, terms);
  if (!_content.Detail.empty()) AddText(row("Detail", 0, {kRowWidth, 56}), kText.Sized(38), _content.Detail);
  AddText(row("Body", 10, {kRowWidth, 190}), kText.Colored(kFaintInk).Wrapped(), _content.Body, terms);
  AddButton(row("Confirm", 30, {kRowWidth, 140}), _content.Confirm, kAccent, kWhite, terms)
      .OnClick.Subscribe(this, [this] { Close(true); });
  // Without this row, the sheet can still be cancelled with the back key.
  if (!_content.Cancel.empty()) {
    AddButton(row("Cancel", 24, {kRowWidth, 140}), _content.Cancel, kQuiet, kInk, terms)
        .OnClick.Subscribe(this, [this] { Close(false); });
  }

  // With neither detail nor cancel button the rows come to 900, and the paper to 960. It starts 60
  // below the bottom edge, from where the tween lifts it.
  paper.Place(At(Anchor::Bottom, {0, -kMargin}, {kWidth, height + kMargin}).WithPivot(Anchor::Bottom));
  // Unscaled, so that the rise doesn't depend on the speed of the game's time.
  TweenAnchoredMove(paper, {0, kMargin}, kRiseTime).SetUnscaled();
}

}  // namespace pluck
