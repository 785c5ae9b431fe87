// The price texts that the stand-in store quotes, from content/stand_in_prices.json.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace pluck {

class PriceList {
 public:
  // Throws ContentError.
  explicit PriceList(const std::filesystem::path& contentFolder);

  // A product that isn't listed has the default price.
  const std::string& Of(std::string_view productId) const;

 private:
  std::string _default;
  std::map<std::string, std::string, std::less<>> _prices;
};

}  // namespace pluck
