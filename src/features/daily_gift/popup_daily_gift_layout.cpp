/*
 * Builds the content of the daily gift popup and connects its buttons and boxes to the handlers.
 * OnShowScreen and SwitchButtons use the pointers stored here, so this has to run before the popup
 * is shown.
 */
#include "features/daily_gift/popup_daily_gift.h"

#include "features/daily_gift/daily_gifts_handler.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void PopupDailyGift::OnBuild() {
  _needsCoinsBar = _needsLivesBar = true;
  _canAddCoins = _canAddLives = false;
  _pauseTutorial = true;
  const kit::PopupParts frame =
      BuildFrame({.Title = "DailyGift/Title", .Size = {980, 1090}, .RibbonHue = kit::Gold});

  Image& well = kit::Well(frame.Content, Band(Anchor::Top, -320, 620));
  kit::Sparkles(well, Fill(Insets::All(60)), kit::Gold.Bright);
  _dailyGiftsHandler = &well.GetNode().AddChild<DailyGiftsHandler>("Gifts", At(Anchor::Bottom, {0, 175}));
  // The row invokes this at the start of a pick, so the popup knows its box before that box opens.
  _dailyGiftsHandler->OnGiftClicked.Subscribe(this, &PopupDailyGift::OnGiftClicked);

  // Both texts hang under one group, so a single SetActive hides them after the pick.
  _instructionsHolder = &kit::Group(frame.Content, "Instructions");
  kit::Pulse(kit::Term(*_instructionsHolder, Band(Anchor::Top, -150, 120, 50), kit::Style::Heading.Sized(80),
                       "DailyGift/Pick")
                 .GetNode(),
             1.04f);
  kit::Term(*_instructionsHolder, Band(Anchor::Bottom, 120, 170, 40), kit::Style::Body, "DailyGift/ComeBack");

  auto& row = kit::Row(frame.Content, Band(Anchor::Bottom, 115, 170));
  auto& claim =
      kit::PushButton(row, "OnClaimPress", kit::Sized(416, 160), kit::Green, "Rewards/Claim").NeverGrey();
  claim.OnClick.Subscribe(this, &PopupDailyGift::OnClaimPress);
  auto& twice =
      kit::PushButton(row, "OnClaimX2Press", kit::Sized(416, 160), kit::Blue, {}, "icons/video").NeverGrey();
  twice.Caption().SetText("x2");
  twice.OnClick.Subscribe(this, &PopupDailyGift::OnClaimX2Press);
  _buttons = {&claim, &twice};
  // Also kept by itself, because SwitchButtons hides this button alone when doubling can't be
  // offered.
  _buttonX2 = &twice.GetNode();
}

}  // namespace Vaskel
