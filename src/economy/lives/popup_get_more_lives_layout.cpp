/*
 * Builds the lives popup and fits its height to the buttons on show. OnBuild fills the pointers
 * that Setup, OnUpdate and FitFrame use without a check, so it has to run before them.
 */
#include "economy/lives/popup_get_more_lives.h"
#include "economy/shop/buy_item_button.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Vec2 kSize{900, 1180};
constexpr Vec2 kButtonSize{660, 166};
constexpr float kButtonPitch = 190;

}  // namespace

void PopupGetMoreLives::OnBuild() {
  _needsCoinsBar = _needsLivesBar = true;
  _canAddLives = false;
  _pauseTutorial = true;
  const kit::PopupParts frame = BuildFrame({.Title = "Lives/Title", .Size = kSize, .RibbonHue = kit::Pink},
                                           Closing::ByButtonOrBackground);
  _outerFrame = &frame.Panel.GetNode();

  Image& well = kit::Well(frame.Content, Band(Anchor::Top, -290, 560));
  Node& heart = kit::Group(well, "Heart", At(Anchor::Top, {0, -190}, {330, 330}));
  kit::Rays(heart, kit::Sized(500, 500), kit::Pink.Bright);
  Image& picture = kit::Picture(heart, Fill(), "icons/heart");
  kit::Pulse(picture.GetNode());
  _livesCount = &kit::Text(picture, Centered({0, 6}, {200, 180}), kit::Style::Title.Sized(140));
  _livesCount->SetMaterial(kit::Outlined(kit::Red.Line));
  kit::Term(well, Band(Anchor::Bottom, 166, 64, 40), kit::Style::Body, "Lives/NextLife");
  _nextLifeTimer.emplace(kit::Pill(well, At(Anchor::Bottom, {10, 76}, {320, 86}), "icons/stopwatch").Value);

  // Each row lies one pitch below the last: row 0 at -690, row 1 at -880.
  const auto place = [](float row) { return At(Anchor::Top, {0, -690 - row * kButtonPitch}, kButtonSize); };
  _coinsBuyButton = &frame.Content.AddChild<BuyItemButton>("_coinsBuyButton", place(0));
  _adBuyButton = &frame.Content.AddChild<BuyItemButton>("_adBuyButton", place(1));
}

void PopupGetMoreLives::FitFrame() {
  // With the ad button hidden, the panel loses that button's row: 1180 - 190 = 990. The height is
  // worked out from kSize and not from the present size, so repeated calls don't shrink it
  // further.
  _outerFrame->SetSize(kSize - Vec2(0, _adBuyButton->GetNode().IsActiveSelf() ? 0 : kButtonPitch));
}

}  // namespace Vaskel
