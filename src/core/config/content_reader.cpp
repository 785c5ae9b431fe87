/*
 * Loads configuration files and resolves the names in them to items, shapes, sprites and texts,
 * checking each lookup against the JSON value that held the name. An item can be found through
 * Item only after AddItem has registered it, so the order of loading matters.
 */
#include "core/config/content_reader.h"

#include "board/blueprint/shape_library.h"
#include "core/data/economy_item.h"

namespace Vaskel {

Json ContentReader::File(std::string_view topic) const {
  return Json::Load(_assets.Folders.Content / "config" / (std::string(topic) + ".json"));
}

EconomySourceIntDataSO& ContentReader::Item(const Json& id) const {
  const auto found = _config.Items.find(id.Text());
  // Must precede the dereference below, which is not valid for the end of the map.
  id.Require(found != _config.Items.end(), "the id of an item or an effect");
  return *found->second;
}

const ShapeBlueprint& ContentReader::Shape(const Json& name) const {
  const ShapeBlueprint* shape = _config.Shapes->Find(name.Text());
  name.Require(shape != nullptr, "the name of a file in content/shapes");
  return *shape;
}

void ContentReader::AddItem(const std::shared_ptr<EconomySourceIntDataSO>& item, const Json& json) {
  item->Id = json["id"].Text();
  item->Name = _assets.Texts.Read(json["name"]);
  item->Icon = &_assets.Sprites.Read(json["icon"]);
  item->PresentationAmountAsTime = json.BoolOr("amountIsMinutes", false);
  if (const auto sound = json.Find("arriveSound")) item->ArriveSound = ReadSoundID(*sound);
  if (const auto icons = json.Find("amountIcons")) {
    for (const Json& entry : icons->Items()) {
      item->PresentationAmountIcon.push_back({entry["upTo"].Int(), &_assets.Sprites.Read(entry["icon"])});
    }
  }
  // emplace both registers the item and reveals a taken id by returning false. An empty id is
  // rejected before it reaches the map.
  json["id"].Require(!item->Id.empty() && _config.Items.emplace(item->Id, item).second,
                     "an id that no other item or effect has");
}

}  // namespace Vaskel
