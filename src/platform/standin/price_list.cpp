/*
 * Reads the price texts once, as the list is built, and answers from memory after that. An empty
 * text fails the check in `ReadPrice`, for the default as for a product.
 */
#include "platform/standin/price_list.h"

#include "engine/content/json.h"

namespace pluck {
namespace {

std::string ReadPrice(const Json& price) {
  price.Require(!price.Text().empty(), "a price text");
  return price.Text();
}

}  // namespace

PriceList::PriceList(const std::filesystem::path& contentFolder) {
  const Json file = Json::Load(contentFolder / "stand_in_prices.json");
  file.Only({"default", "products"});
  _default = ReadPrice(file["default"]);
  for (const auto& [id, price] : file["products"].Members()) _prices[id] = ReadPrice(price);
}

// The reference points into the list, so it must not outlive it.
const std::string& PriceList::Of(std::string_view productId) const {
  const auto found = _prices.find(productId);
  return found == _prices.end() ? _default : found->second;
}

}  // namespace pluck
