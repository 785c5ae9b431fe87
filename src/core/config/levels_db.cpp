#include "core/config/levels_db.h"

#include <algorithm>

#include "core/config/content_reader.h"

namespace Vaskel {

std::shared_ptr<LevelsDBScriptableObject> LevelsDBScriptableObject::Read(const Json& json,
                                                                         const ContentReader& content) {
  json.Only({"fixedLevels", "lateRegroupShape", "levels"});
  auto table = std::make_shared<LevelsDBScriptableObject>();
  for (const Json& level : json["levels"].Items(1)) table->Levels.push_back(LevelData::Read(level, content));
  table->FixedLevels = json["fixedLevels"].Int(0, static_cast<int>(table->Levels.size()) - 1);
  table->LateRegroupShape = &content.Shape(json["lateRegroupShape"]);
  return table;
}

LevelRecord LevelsDBScriptableObject::GetLevel(int index) {
  const int repeating = static_cast<int>(Levels.size()) - FixedLevels;
  // Only damaged saved data gives a negative index.
  const int dbIndex =
      index < FixedLevels ? std::max(index, 0) : FixedLevels + (index - FixedLevels) % repeating;
  return {Levels.at(static_cast<std::size_t>(dbIndex)), dbIndex};
}

}  // namespace Vaskel
