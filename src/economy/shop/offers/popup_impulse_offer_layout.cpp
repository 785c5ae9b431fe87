/*
 * Lays out the sale popup: a timer pill at the top, a row of single bundles below it, and a well
 * at the bottom for all of them at once. It only creates the widgets and keeps pointers to the
 * ones that Setup fills later, so it must have run before Setup.
 */
#include "economy/shop/bundles/bundle_buy_item.h"
#include "economy/shop/offers/duration_timer_displayer.h"
#include "economy/shop/offers/impulse_offers_config.h"
#include "economy/shop/offers/popup_impulse_offer.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void PopupImpulseOffer::OnBuild() {
  _needsCoinsBar = _needsLivesBar = true;
  _canAddCoins = _canAddLives = false;
  _pauseTutorial = true;
  const kit::PopupParts frame =
      BuildFrame({.Title = "Shop/ImpulseTitle", .Size = {980, 1380}, .Lift = -40, .RibbonHue = kit::Red});

  const kit::PillParts timer =
      kit::Pill(frame.Content, At(Anchor::Top, {10, -36}, {360, 84}), "icons/stopwatch");
  _timerDisplayer = &timer.Root.Add<DurationTimerDisplayer>(timer.Value);
  kit::Term(frame.Content, Band(Anchor::Top, -140, 80), kit::Style::Heading.Sized(54), "Shop/ImpulsePickOne");

  Node& row = kit::Row(frame.Content, Band(Anchor::Top, -520, 640), 14).GetNode();
  // Three cards of 280 with two gaps of 14 take 868 of the frame's width of 980; a fourth would
  // need 1162.
  for (std::size_t i = 0; i < ImpulseOfferDefinitionSO::kIndividualCount; ++i) {
    // The order of this vector is the order of the sale's list: Setup gives card 0 the first
    // bundle.
    _bundleBuyItems.push_back(&row.AddChild<BundleBuyItem>("_bundleBuyItems", kit::Sized(280, 640)));
  }

  Image& well = kit::Well(frame.Content, Band(Anchor::Bottom, 150, 310));
  Node& gift = kit::Group(well, "Gift", At(Anchor::Left, {140, 0}, {220, 220}));
  kit::Rays(gift, kit::Sized(320, 320));
  kit::Bob(kit::Picture(gift, Fill(), "icons/gift_open_red").GetNode(), 8);
  kit::Term(well, At(Anchor::TopRight, {-330, -58}, {500, 76}), kit::Style::Heading.Sized(52),
            "Shop/ImpulseTakeAll");
  _summedBuyButton = &well.GetNode().AddChild<BuyButtonWrapper>(
      "_summedBuyButton", At(Anchor::BottomRight, {-330, 110}, {480, 160}));
}

}  // namespace Vaskel
