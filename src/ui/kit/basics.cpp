/*
 * Builds pictures, texts and surfaces out of two primitives: Picture makes the images and Text the
 * labels, and the rest add a sprite, a tint, a scale or a touch area to them. Node sizes are read
 * once, while a widget is built, so a later change of size does not rescale borders or lettering.
 */
#include "ui/kit/basics.h"

#include "engine/ui/touch_area.h"

namespace Vaskel::kit {
namespace {

// The cloth between the tails, in the ribbon's own units.
constexpr Insets kRibbonFace{84, 14, 84, 48};

// Stretch lets the sprite fill the parent whatever its proportions, and the TouchArea is what
// catches the fingers.
Image& Cover(Host parent, std::string_view sprite, Color tint) {
  Image& image = Picture(parent, Fill(), sprite, tint);
  image.Fitting = Image::Fit::Stretch;
  image.GetNode().Add<TouchArea>();
  return image;
}

}  // namespace

Node& Group(Host parent, std::string name, const Placement& placement) {
  return parent->AddChild(std::move(name), placement);
}

Image& Picture(Host parent, const Placement& placement, std::string_view sprite, Color tint) {
  // An empty name skips the lookup and passes a null sprite.
  auto& image = parent->AddChild<Image>("Picture", placement, sprite.empty() ? nullptr : &GetSprite(sprite));
  image.SetColor(tint);
  return image;
}

Image& Capsule(Host parent, const Placement& placement, std::string_view sprite) {
  Image& image = Picture(parent, placement, sprite);
  // A node without height keeps the default scale, since zero would shrink the borders to nothing.
  // A sprite 100 high on a node 50 high gets 0.5.
  if (const float height = image.GetNode().Size().y; height > 0)
    image.SliceScale = height / GetSprite(sprite).Size.y;
  return image;
}

Label& Text(Host parent, const Placement& placement, const TextStyle& style, std::string text) {
  return parent->AddChild<Label>("Text", placement, style, std::move(text));
}

Label& Term(Host parent, const Placement& placement, const TextStyle& style, std::string_view term,
            TextParameters parameters) {
  Label& label = Text(parent, placement, style);
  if (!term.empty()) label.SetTerm(term, std::move(parameters));
  return label;
}

Image& Backdrop(Host parent, std::string_view sprite) {
  return Cover(parent, sprite, kWhite);
}

Image& Dimmer(Host parent) {
  return Cover(parent, "white", Colors::Dim);
}

Image& Panel(Host parent, const Placement& placement) {
  Image& panel = Picture(parent, placement, "ui/panel");
  panel.GetNode().Add<TouchArea>();
  return panel;
}

Image& Card(Host parent, const Placement& placement) {
  return Picture(parent, placement, "ui/card");
}

Image& Frame(Host parent, const Placement& placement) {
  return Picture(parent, placement, "ui/frame");
}

Image& Well(Host parent, const Placement& placement) {
  return Picture(parent, placement, "ui/well");
}

Image& DarkWell(Host parent, const Placement& placement) {
  return Picture(parent, placement, "ui/well_dark");
}

RibbonParts Ribbon(Host parent, const Placement& placement, std::string_view term, const Hue& hue) {
  Image& cloth = Capsule(parent, placement, hue.Of("ui/ribbon"));
  // Capsule has to come first, because it sets the scale that the face and the lettering share. At
  // 0.5 the face insets become 42, 7, 42 and 24, and the title has half the size of Style::Button,
  // so it stays on the cloth between the tails.
  const float scale = cloth.SliceScale;
  const Insets face{kRibbonFace.Left * scale, kRibbonFace.Top * scale, kRibbonFace.Right * scale,
                    kRibbonFace.Bottom * scale};
  Label& title = Term(cloth, Fill(face), Style::Button.Sized(Style::Button.Size * scale), term);
  title.SetMaterial(Outlined(hue.Line));
  return {cloth, title};
}

}  // namespace Vaskel::kit
