/*
 * Keeps four lists of bundles, chosen by the kind of moment and by whether the player has the
 * resource, and draws from them at random without repeating what was bought. Read fills the lists,
 * then Init ties each to a saved string of marks. GetOffer reads those marks and
 * StoreOfferPurchased sets them. A mark belongs to a position in its list, not to a product.
 */
#include "economy/shop/offers/context_offers_config.h"

#include <algorithm>

#include "core/saved/saved_keys.h"
#include "economy/shop/store_item.h"
#include "engine/base/random.h"
#include "engine/content/json.h"

namespace Vaskel {
namespace {

constexpr char kBought = '1', kNotBought = '0';

}  // namespace

std::shared_ptr<ContextOffersConfigSO> ContextOffersConfigSO::Read(const Json& json,
                                                                   const ContentReader& content) {
  json.Only(
      {"startingLevel", "powerUpHasResources", "powerUpNoResources", "loseHasResources", "loseNoResources"});
  const auto list = [&](std::string_view field) {
    return EconomyPurchasableBundleSO::ReadList(json[field], content, 1);
  };
  auto config = std::make_shared<ContextOffersConfigSO>();
  // The type needs its namespace here, since inside the class the plain name means the member.
  config->RemoteConfigStartingLevelNumber =
      Vaskel::RemoteConfigStartingLevelNumber::Read(json["startingLevel"]);
  config->ContextOffersPowerUpHasResources = list("powerUpHasResources");
  config->ContextOffersPowerUpNoResources = list("powerUpNoResources");
  config->ContextOffersLoseHasResources = list("loseHasResources");
  config->ContextOffersLoseNoResources = list("loseNoResources");
  return config;
}

// Before this runs `_lists` is empty, so GetOffer returns null and StoreOfferPurchased does
// nothing. The entries point at this object's own lists, so it mustn't be copied or moved
// afterwards. The two keys that end in Unaffordable hold bought marks too.
void ContextOffersConfigSO::Init() {
  using enum ContextOfferType;
  _lists = {
      {PowerUp, true, &ContextOffersPowerUpHasResources, {SavedKeys::PowerUpOffersBought, ""}},
      {PowerUp, false, &ContextOffersPowerUpNoResources, {SavedKeys::PowerUpOffersUnaffordable, ""}},
      {LoseContinue, true, &ContextOffersLoseHasResources, {SavedKeys::LoseOffersBought, ""}},
      {LoseContinue, false, &ContextOffersLoseNoResources, {SavedKeys::LoseOffersUnaffordable, ""}},
  };
}

const EconomyPurchasableBundleSO* ContextOffersConfigSO::GetOffer(ContextOfferType offerType,
                                                                  bool hasResource) {
  for (MarkedList& offers : _lists) {
    if (offers.Type == offerType && offers.HasResource == hasResource) return GetRandomOffer(offers);
  }
  return nullptr;
}

const EconomyPurchasableBundleSO* ContextOffersConfigSO::GetRandomOffer(MarkedList& offers) {
  const std::size_t count = offers.List->size();
  if (count == 0) return nullptr;
  const std::string& marks = offers.Marks.Value();
  // Marks start afresh when their number no longer fits the list, as on the first draw, when they
  // are empty, and when no '0' is left. Three offers marked "111" become "000", and any of them
  // can be drawn again.
  if (marks.size() != count || marks.find(kNotBought) == std::string::npos) {
    offers.Marks.Set(std::string(count, kNotBought));
  }
  // Draws again until it meets an offer that isn't bought: with "101" the result can only be the
  // one at index 1.
  while (true) {
    const auto index = static_cast<std::size_t>(Random().Range(0, static_cast<int>(count)));
    if (marks[index] != kBought) return (*offers.List)[index].get();
  }
}

void ContextOffersConfigSO::StoreOfferPurchased(const EconomyPurchasableBundleSO& offer) {
  for (MarkedList& offers : _lists) {
    const Offers& list = *offers.List;
    // Compares addresses, so the offer has to be the very object that a list holds; an equal copy
    // isn't found and nothing is saved.
    const auto found = std::ranges::find_if(list, [&](const auto& listed) { return listed.get() == &offer; });
    if (found == list.end()) continue;

    std::string marks = offers.Marks.Value();
    // A purchase may come before any draw has sized the marks. With three offers and no marks,
    // buying the second saves "010".
    if (marks.size() != list.size()) marks.assign(list.size(), kNotBought);
    marks[static_cast<std::size_t>(found - list.begin())] = kBought;
    offers.Marks.Set(std::move(marks));
    return;
  }
}

// Doesn't need Init, as it goes through the lists themselves. A bundle that stands in two lists is
// handed over twice.
void ContextOffersConfigSO::ParseAllOffers(
    const std::function<void(EconomyPurchasableBundleSO&)>& action) const {
  for (const Offers* list : {&ContextOffersPowerUpHasResources, &ContextOffersPowerUpNoResources,
                             &ContextOffersLoseHasResources, &ContextOffersLoseNoResources}) {
    for (const auto& offer : *list) action(*offer);
  }
}

}  // namespace Vaskel
