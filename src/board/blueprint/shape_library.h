// Every shape that levels can name, read from a folder that holds one JSON file for each.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "board/blueprint/shape_blueprint.h"

namespace pluck {
class Json;
}

namespace Vaskel {

// Reads one shape (docs/content.md has the form). Throws ContentError unless every active step stays in the
// grid and the cubes make one or more whole trios.
ShapeBlueprint ReadShapeBlueprint(std::string name, const Json& json);

class ShapeLibrary {
 public:
  using Shapes = std::map<std::string, ShapeBlueprint, std::less<>>;

  // Each shape is named after its file.
  static ShapeLibrary Load(const std::filesystem::path& folder);

  // Null for an unknown name. The pointer stays good when the library is moved.
  const ShapeBlueprint* Find(std::string_view name) const;
  const Shapes& All() const { return _shapes; }

 private:
  Shapes _shapes;
};

}  // namespace Vaskel
