/*
 * Builds the tooltip's node tree under one holder: an instruction box with three pointers, a plain
 * accolade, and a celebration with rays and confetti. The fields set here are how the rest of the
 * class reaches those parts. The continue button hangs on the holder itself, so it belongs to none
 * of the three. Hide comes last, when the whole tree exists.
 */
#include "onboarding/overlay/tooltip.h"

#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr float kShadow = 8;

// The pivot is the picture's top, the end that joins the box, so a turn swings the tip outward
// about that joint: 0 points down, 180 up and -90 left. `inset` moves the joint into the box, so
// that the two overlap.
Node& Pointer(Node& box, Vec2 side, Vec2 inset, float turn) {
  return kit::Picture(box, At(side, inset, Tooltip::kPointerSize).WithPivot(Anchor::Top),
                      "ui/tooltip_pointer")
      .GetNode()
      .SetLocalRotation(FromEuler({0, 0, turn}));
}

}  // namespace

void Tooltip::OnBuild() {
  _holder = &kit::Group(*this, "Holder", {});

  // Reaches 8 units below the holder, which is why the bottom pointer adds kShadow to its inset:
  // it has to meet the box, not the shadow.
  _instructionHolder = &kit::Picture(*_holder, Fill({.Bottom = -kShadow}), "ui/tooltip").GetNode();
  // The box's art has a shadow below it, which this holder's bottom leaves out.
  _pointer = &Pointer(*_instructionHolder, Anchor::Bottom, {0, kShadow + kPointerOverlap}, 0);
  _topPointer = &Pointer(*_instructionHolder, Anchor::Top, {0, -kPointerOverlap}, 180);
  _leftPointer = &Pointer(*_instructionHolder, Anchor::Left, {kPointerOverlap, 0}, -90);
  const Placement content = At(Anchor::Top, {}).WithPivot(Anchor::Top);
  _contentInstruction = &kit::Text(*_instructionHolder, content, kit::Style::Body);
  _horizontalItemsHolder = &kit::Row(*_instructionHolder, content).GetNode();

  _accoladeHolder = &kit::Group(*_holder, "Accolade");
  kit::Glow(*_accoladeHolder, kit::Sized(900, 420)).Fitting = Image::Fit::Stretch;
  kit::Sparkles(*_accoladeHolder, kit::Sized(760, 220));
  _contentAccolade = &kit::Text(*_accoladeHolder, kit::Sized(900, 170), kit::Style::Hero.Sized(104));

  _accoladeCelebrationHolder = &kit::Group(*_holder, "Celebration");
  kit::Rays(*_accoladeCelebrationHolder, kit::Sized(900, 900));
  kit::Confetti(*_accoladeCelebrationHolder, {}, ParticleSystem::Start::OnEnable);
  _contentAccoladeCelebration =
      &kit::Text(*_accoladeCelebrationHolder, kit::Sized(920, 220), kit::Style::Hero.Sized(136));

  auto& button = kit::PushButton(*_holder, "OnContinueButtonPress", At(Anchor::Bottom, {0, 105}, {440, 130}),
                                 kit::Green);
  button.OnClick.Subscribe(this, &Tooltip::OnContinueButtonPress);
  _continueButton = &button.GetNode();
  _continueButtonTitle = &button.Caption();
  Hide();
}

}  // namespace Vaskel
