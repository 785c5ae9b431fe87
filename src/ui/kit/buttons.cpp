/*
 * Makes buttons in two layers: SquashButton adds a content node that shrinks while pressed, and
 * ButtonWidget fills that node with a face, an icon and a caption. Proportions come from the
 * node's size at build time, and a later resize does not update them. Changes of hue, greying and
 * interactability are stored in fields and then go through Paint, which derives the whole look
 * from them. Paint uses the parts without checking them, so it may run only once OnBuild has made
 * them.
 */
#include "ui/kit/buttons.h"

#include "engine/tween/tweens.h"
#include "ui/kit/icon_text.h"

namespace Vaskel::kit {
namespace {

constexpr Seconds kSquashTime = 60ms;
constexpr Seconds kReboundTime = 380ms;
// A large widget gives by these many units, and a small one by no more than that part of its size.
constexpr Vec2 kSquashDepth{18, 22};
constexpr Vec2 kDeepestSquash{0.07f, 0.12f};

// Below this height the thick art would leave no room for a face.
constexpr float kThickArtHeight = 136;
constexpr Insets kThickFace{34, 16, 34, 36};
constexpr Insets kThinFace{20, 6, 20, 20};

// Parts of the button's height.
constexpr float kLetterSize = 0.39f;
constexpr float kThinLetterSize = 0.44f;
constexpr float kIconShadowDrop = 0.03f;
constexpr float kRoundMargin = 0.14f;
constexpr float kRoundLift = 0.04f;

constexpr Vec2 kCloseSize{124, 124};
constexpr Vec2 kCloseInset{-30, -30};

// A glyph looks as large as a picture when it is smaller.
float IconSize(std::string_view icon, bool alone) {
  // A box 200 high gets a glyph of 96 beside a caption, or 110 alone; a picture gets 112 or 136.
  if (IsGlyph(icon)) return alone ? 0.55f : 0.48f;
  return alone ? 0.68f : 0.56f;
}

}  // namespace

void SquashWhenPressed(Selectable& widget, Node& content) {
  widget.OnPressedChanged.Subscribe(&content, [&content](bool pressed) {
    // A press and a rebound drive the same scale, so the older tween has to end before the next
    // begins.
    KillTweens(content);
    // Content of 400 by 200 gives by 18/400 and 22/200, so it shrinks to 0.955 by 0.89. At 100 by
    // 100 the parts would be 0.18 and 0.22, and the caps hold them to 0.07 and 0.12. The lower
    // bound of 1 avoids a division by zero.
    const Vec2 squash = glm::min(kSquashDepth / glm::max(content.Size(), 1.0f), kDeepestSquash);
    const Vec3 squashed(1.0f - squash, 1);
    if (pressed) {
      TweenScale(content, squashed, kSquashTime).SetUnscaled();
      return;
    }
    // The quickest tap shows the whole rebound too.
    content.SetLocalScale(squashed);
    TweenScale(content, 1, kReboundTime).SetEase(Ease::OutElastic).SetUnscaled();
  });
}

void SquashButton::OnBuild() {
  _content = &Group(GetNode(), "Content");
  SquashWhenPressed(*this, *_content);
}

void ButtonWidget::OnBuild() {
  // Needed first: whatever is put in *this goes to Content(), which has no node before this call.
  SquashButton::OnBuild();
  const Vec2 size = GetNode().Size();
  Insets face = kThickFace;
  TextStyle style = Style::Button.Sized(size.y * kLetterSize).Wrapped();
  // _art is only a view, so it must point at text that outlives the button, as these literals do.
  _art = "ui/button";
  if (_shape == Shape::Round) {
    // The lift moves the face up without changing its height: at 200 high, the margins of 28
    // become 20 above and 36 below.
    face = Insets::All(size.y * kRoundMargin);
    face.Top -= size.y * kRoundLift;
    face.Bottom += size.y * kRoundLift;
    _art = "ui/round";
  } else if (size.y < kThickArtHeight) {
    face = kThinFace;
    style = Style::Button.Sized(size.y * kThinLetterSize);
    _art = "ui/button_small";
  }
  _face = &Picture(*this, Fill(), {});

  // The shape decides this, not the caption: 180 by 140 counts as alone, because 180 is below 210.
  const bool iconAlone = size.x < 1.5f * size.y;
  auto& front =
      Content().AddChild<IconTextWidget>("Front", Fill(face), style, size.y * IconSize(_iconName, iconAlone));
  _icon = &front.Icon();
  _icon->ShadowDrop = size.y * kIconShadowDrop;
  _caption = &front.Caption();
  if (!_iconName.empty()) _icon->SetSprite(_iconName);

  OnInteractableChanged.Subscribe(this, [this](bool interactable) {
    _shutOff = !interactable;
    Paint();
  });
  Paint();
}

void ButtonWidget::SetHue(const Hue& hue) {
  _hue = hue;
  Paint();
}

ButtonWidget& ButtonWidget::NeverGrey() {
  _greys = false;
  Paint();
  return *this;
}

void ButtonWidget::Paint() {
  // A hue set while the button is grey is kept in _hue and appears once the button is interactable
  // again.
  const bool grey = _shutOff && _greys;
  const Hue& hue = grey ? Grey : _hue;
  _face->SetSprite(hue.Of(_art));
  _caption->SetMaterial(Outlined(hue.Line));
  _icon->Shadow = hue.Line;
  _icon->Saturation = grey ? 0 : 1;
}

ButtonWidget& PushButton(Host parent, std::string name, const Placement& placement, const Hue& hue,
                         std::string_view term, std::string_view icon) {
  auto& button =
      parent->AddChild<ButtonWidget>(std::move(name), placement, ButtonWidget::Shape::Box, hue, icon);
  if (!term.empty()) button.Caption().SetTerm(term);
  return button;
}

ButtonWidget& RoundButton(Host parent, std::string name, const Placement& placement, const Hue& hue,
                          std::string_view icon) {
  return parent->AddChild<ButtonWidget>(std::move(name), placement, ButtonWidget::Shape::Round, hue, icon);
}

ButtonWidget& CloseButton(Host parent, std::string name) {
  // The centre lies 30 inside both edges and half the size is 62, so the button sticks out of the
  // corner by 32.
  return CloseButton(parent, std::move(name), At(Anchor::TopRight, kCloseInset, kCloseSize));
}

ButtonWidget& CloseButton(Host parent, std::string name, const Placement& placement) {
  return RoundButton(parent, std::move(name), placement, Red, "glyphs/close").NeverGrey();
}

SquashButton& BareButton(Host parent, std::string name, const Placement& placement) {
  return parent->AddChild<SquashButton>(std::move(name), placement);
}

}  // namespace Vaskel::kit
