/*
 * Decides whether the timed sale is on offer and remembers in which of its runs it was bought. A
 * purchase notes its product and the live run when it starts, and SetCollectedOffer later marks
 * that run as collected, even if another has begun meanwhile. Both notes are saved strings with
 * one entry a line, so a purchase can be matched to its run after a restart. OnStart must come
 * before the other calls that use them.
 */
#include "economy/shop/offers/impulse_offer_system.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "core/config/game_configuration.h"
#include "core/saved/saved_keys.h"
#include "core/services/game_service_locator.h"
#include "core/tools/text_parsing.h"
#include "economy/shop/offers/impulse_offers_config.h"
#include "economy/shop/offers/popup_impulse_offer.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

// An answer that comes late for an earlier run mustn't put the sale that is on now, bought already, back on.
constexpr std::size_t kCollectedRunsKept = 2;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  std::erase(lines, "");
  return lines;
}

std::string Joined(std::span<const std::string_view> lines) {
  return fmt::format("{}", fmt::join(lines, "\n"));
}

// "sale_all _120": the product, and the run in which it was asked for.
std::pair<std::string_view, std::string_view> AskedFor(std::string_view line) {
  // The first blank ends the product, so a product id mustn't contain one. A line without a blank
  // gives an empty run.
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {line, {}};
  return {line.substr(0, blank), line.substr(blank + 1)};
}

}  // namespace

void ImpulseOfferSystem::Register() {
  GameServiceLocator::Register(*this);
}

void ImpulseOfferSystem::OnStart() {
  _config = Get<GameConfiguration>().ImpulseOffersConfig.get();
  _collectedOffer.emplace(SavedKeys::ImpulseOfferCollected, "");
  _askedIn.emplace(SavedKeys::ImpulseOfferAsked, "");
}

std::string ImpulseOfferSystem::LiveRun() const {
  return _config->Duration().UniqueLiveID("");
}

bool ImpulseOfferSystem::HasAvailableOffer() const {
  return _config->RemoteConfigStartingLevelNumber.IsUnlocked() && _config->GetOffer().IsAvailable &&
         std::ranges::count(Lines(_collectedOffer->Value()), LiveRun()) == 0;
}

Task<> ImpulseOfferSystem::VerifyAndPresentPopup() {
  // The flag is set even when there is no offer, so the session's first call uses up the automatic
  // popup. PresentPopup itself checks nothing.
  if (!std::exchange(_displayedThisSession, true) && HasAvailableOffer()) co_await PresentPopup();
}

Task<> ImpulseOfferSystem::PresentPopup() {
  co_await UIManager::ShowScreenWithResponse<PopupImpulseOffer>(
      [this](PopupImpulseOffer& popup) { popup.Setup(_config->GetOffer().Definition); });
}

void ImpulseOfferSystem::OnPurchaseInitiated(std::string_view productId) {
  // Drops an earlier note for the same product, so at most one line, with the latest run, stands
  // for it.
  ForgetAsked(productId);
  std::vector<std::string_view> lines = Lines(_askedIn->Value());
  // `lines` holds views, so this text needs a name and must live until Joined has copied it.
  const std::string line = fmt::format("{} {}", productId, LiveRun());
  lines.push_back(line);
  _askedIn->Set(Joined(lines));
}

void ImpulseOfferSystem::OnPurchaseFailed(std::string_view productId) {
  ForgetAsked(productId);
}

void ImpulseOfferSystem::ForgetAsked(std::string_view productId) {
  std::vector<std::string_view> lines = Lines(_askedIn->Value());
  // Saves only if something was erased.
  if (std::erase_if(lines, [productId](std::string_view line) { return AskedFor(line).first == productId; }))
    _askedIn->Set(Joined(lines));
}

void ImpulseOfferSystem::SetCollectedOffer(std::string_view productId) {
  const std::vector<std::string_view> asked = Lines(_askedIn->Value());
  const auto line = std::ranges::find(asked, productId, [](std::string_view l) { return AskedFor(l).first; });
  // The run is copied because ForgetAsked rewrites the text that the view points into. A purchase
  // with no noted run counts for the live one.
  const std::string run = line != asked.end() && !AskedFor(*line).second.empty()
                              ? std::string(AskedFor(*line).second)
                              : LiveRun();
  ForgetAsked(productId);

  std::vector<std::string_view> collected = Lines(_collectedOffer->Value());
  // Erasing first keeps a run from being listed twice and moves it to the end, as the newest. If
  // "_119" is answered during "_120", which was bought already, the list becomes "_120", "_119"
  // and both are kept. A third run would push out the first.
  std::erase(collected, run);
  collected.push_back(run);
  _collectedOffer->Set(Joined(std::span(collected).last(std::min(collected.size(), kCollectedRunsKept))));
}

}  // namespace Vaskel
