// The shipped content with any one value replaced or left out either loads or is refused with a ContentError.
// The first byte picks the file, the next two the value; the rest is the new value, as JSON or else as a
// text.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/content_loader.h"
#include "engine/content/json.h"
#include "platform/storage/content_location.h"
#include "platform/storage/temporary_folder.h"

namespace {

using namespace pluck;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::size_t kHeadSize = 3;
// Writing a value out recurses.
constexpr std::size_t kLongestValue = 512;

// A copy that may be written to.
struct Content {
  Content() {
    fs::copy(LocateContent().Content, Folder.Path(), fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(Folder.Path())) {
      if (entry.path().extension() == ".json") Files.push_back(entry.path());
    }
    std::ranges::sort(Files);
  }

  TemporaryFolder Folder;
  std::vector<fs::path> Files;
};

void ListPlaces(const json& value, const json::json_pointer& place, std::vector<json::json_pointer>& places) {
  if (!value.is_structured()) return;
  for (const auto& item : value.items()) {
    places.push_back(place / item.key());
    ListPlaces(item.value(), place / item.key(), places);
  }
}

json Changed(json document, std::size_t placeNumber, const std::string& text) {
  std::vector<json::json_pointer> places;
  ListPlaces(document, json::json_pointer(), places);
  if (places.empty()) return document;
  const json::json_pointer& place = places[placeNumber % places.size()];
  if (text.empty()) return document.patch(json::array({{{"op", "remove"}, {"path", place.to_string()}}}));
  document[place] = json::accept(text) ? json::parse(text) : json(text);
  return document;
}

void Write(const fs::path& file, const json& document) {
  std::ofstream(file) << document.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Content kContent;
  if (size < kHeadSize || size > kHeadSize + kLongestValue) return -1;
  const fs::path& file = kContent.Files[data[0] % kContent.Files.size()];
  const json sound = json::parse(std::ifstream(file));
  Write(file, Changed(sound, data[1] * std::size_t{256} + data[2], {data + kHeadSize, data + size}));
  try {
    LoadGameConfiguration(Assets(LocateContent(kContent.Folder.Path())));
  } catch (const ContentError& refusal) {
    if (std::string_view(refusal.what()).empty()) std::abort();
  }
  Write(file, sound);
  return 0;
}
