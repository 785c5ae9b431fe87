/*
 * Lays out and runs what the unlock cards share. A derived class calls BuildCard from its OnBuild,
 * which sets the pointers that showing and hiding use, and fills in the picture and texts later.
 */
#include "ui/level_start/popup_unlock_card.h"

#include "core/audio/sound_manager.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kStarsSoundDelay = 0.2s;

}  // namespace

void PopupUnlockCard::BuildCard(std::string_view title, std::string_view buttonCaption) {
  const kit::PopupParts frame =
      BuildFrame({.Title = title, .Size = {920, 1320}, .RibbonHue = kit::Gold}, Closing::ByContent);
  Node& content = frame.Content;

  Image& showcase = kit::Frame(content, Band(Anchor::Top, -265, 520));
  kit::Rays(showcase, kit::Sized(560, 560));
  // Left without a sprite: the derived card sets one or hangs a model on this node, which then
  // bobs along.
  _iconImage = &kit::Picture(showcase, kit::Sized(340, 340), {});
  kit::Bob(_iconImage->GetNode());
  kit::Sparkles(showcase, kit::Sized(660, 420));
  kit::StarBurst(showcase, kit::Sized(900, 900), kit::Colors::Sunshine, ParticleSystem::Start::OnEnable);

  _name = &kit::Text(content, Band(Anchor::Top, -600, 120), kit::Style::Heading.Sized(88));
  _description = &kit::Text(content, Band(Anchor::Top, -780, 200), kit::Style::Body);
  // One button under two names: the cards' own, and the one by which the base closes.
  _claimButton = _closeButton = &kit::PushButton(
      content, "ClaimButton", At(Anchor::Bottom, {0, 90}, {580, 170}), kit::Green, buttonCaption);
}

void PopupUnlockCard::OnShowScreen() {
  PopupScreen::OnShowScreen();
  // Undoes the zero scale that TriggerHide leaves, or the button would be missing when the card is
  // shown again.
  _claimButton->GetNode().SetLocalScale(1);
  PlaySound(&SoundCatalogue::PowerUpUnlock);
  PlaySound(&SoundCatalogue::StarsParticles, kStarsSoundDelay);
}

void PopupUnlockCard::TriggerHide() {
  _claimButton->GetNode().SetLocalScale(0);
  PopupScreen::TriggerHide();
}

}  // namespace Vaskel
