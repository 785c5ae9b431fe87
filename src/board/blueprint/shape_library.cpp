/*
 * Reads shapes from JSON and refuses those that could not be played. ReadStage picks a reader by
 * the step's type and expands the step alone to test its bounds; ReadShapeBlueprint then expands
 * all the steps together to test the cube count. ShapeLibrary keeps the results by name.
 */
#include "board/blueprint/shape_library.h"

#include <fmt/format.h>

#include <stdexcept>

#include "board/blueprint/shape_data_serializer.h"
#include "board/symbols/trio.h"
#include "engine/content/json.h"

namespace Vaskel {
namespace {

constexpr int kMaxLength = ShapeBlueprint::MAX_LEN;

// Clamping leaves a triple unchanged only if all three numbers are in range. The upper limit is 10
// and not 9 because it serves sizes too; an offset that leads outside the grid is caught in
// ReadStage.
Vec3Int ReadTriple(const Json& json, int min) {
  const Vec3Int triple = json.Vector3Int();
  json.Require(glm::clamp(triple, min, kMaxLength) == triple,
               fmt::format("three whole numbers from {} to {}", min, kMaxLength));
  return triple;
}

// A file may break the text into a list of lines, and space it out, so that it can be read.
std::string ReadGridText(const Json& json) {
  std::string text;
  for (const Json& line : json.IsList() ? json.Items() : std::vector{json}) text += line.Text();
  // Spaces must go before parsing, which accepts nothing but digits as cells.
  std::erase(text, ' ');
  try {
    // The grid serves only as a check, for the step keeps the text. In "2,2,1,0110" the last comma
    // is at index 5 of 10 characters, which leaves 4 cells, as the size demands.
    const Grid<int> grid = ShapeDataSerializer::StringToArray(text);
    // The reader would drop the surplus, but here it means that a miscounted line has shifted the picture.
    json.Require(text.empty() || text.size() - text.rfind(',') - 1 == grid.Cells().Count(),
                 fmt::format("grid text that ends after its {} cells", grid.Cells().Count()));
  } catch (const std::logic_error& error) {
    // Both exceptions of StringToArray derive from std::logic_error, so malformed and missing
    // cells end up here alike.
    json.Fail(fmt::format("grid text ({})", error.what()));
  }
  return text;
}

// A template, so that each solid yields a plain function that fits the table in ReadStage. A
// sphere is sized by its radius, the others by three sides.
template <BasicShapeType Solid>
BlueprintStage ReadSolid(const Json& json) {
  BlueprintStage stage{.Type = BlueprintStageType::BasicShape, .BasicShapeType = Solid};
  if constexpr (Solid == BasicShapeType::Sphere) {
    json.Only({"type", "active", "edit", "offset", "radius"});
    stage.Radius = json["radius"].Int(0, kMaxLength);
  } else {
    json.Only({"type", "active", "edit", "offset", "size"});
    const Vec3Int size = ReadTriple(json["size"], 0);
    stage.X = size.x;
    stage.Y = size.y;
    stage.Z = size.z;
  }
  // Without the field the offset stays 0. A sphere of radius 2 spans cells 0 to 4 with its cubes
  // on 1 to 3, so an offset of -1 puts the first of them on cell 0. A box moved to -1 fails in
  // ReadStage.
  if (const auto field = json.Find("offset")) {
    // A sphere's outermost cells are empty, so its offset may be negative.
    const Vec3Int offset = ReadTriple(*field, -1);
    stage.OffsetX = offset.x;
    stage.OffsetY = offset.y;
    stage.OffsetZ = offset.z;
  }
  return stage;
}

BlueprintStage ReadManual(const Json& json) {
  json.Only({"type", "active", "edit", "manualPoints"});
  return {.Type = BlueprintStageType::Manual, .ManualPoints = ReadGridText(json["manualPoints"])};
}

// The ranges here do not prove that the step fits: a filled section 3 layers deep and laid 4 times
// needs cells 0 to 11, which only the expansion in ReadStage finds out.
BlueprintStage ReadSectionRepeat(const Json& json) {
  json.Only({"type", "active", "edit", "direction", "sectionSource", "currentLayerZ", "extrudeZ", "offsetZ"});
  const auto offset = json.Find("offsetZ");
  return {.Direction = json["direction"].OneOf<Direction>({{"Up", Direction::Up},
                                                           {"Down", Direction::Down},
                                                           {"Right", Direction::Right},
                                                           {"Left", Direction::Left},
                                                           {"Front", Direction::Front},
                                                           {"Back", Direction::Back}}),
          .Type = BlueprintStageType::SectionRepeat,
          .SectionSource = ReadGridText(json["sectionSource"]),
          .CurrentLayerZ = json.IntOr("currentLayerZ", 0, 0),
          .ExtrudeZ = json["extrudeZ"].Int(0, kMaxLength),
          .OffsetZ = offset ? offset->Int(0, kMaxLength) : 0};
}

BlueprintStage ReadStage(const Json& json) {
  using Reader = BlueprintStage (*)(const Json&);
  const Reader read = json["type"].OneOf<Reader>({{"Box", ReadSolid<BasicShapeType::Box>},
                                                  {"Pyramid", ReadSolid<BasicShapeType::Pyramid>},
                                                  {"Sphere", ReadSolid<BasicShapeType::Sphere>},
                                                  {"SectionRepeat", ReadSectionRepeat},
                                                  {"Manual", ReadManual}});
  BlueprintStage stage = read(json);
  // Set before the trial below, because GetArray skips inactive steps. A step that is switched off
  // may therefore reach outside the grid.
  stage.Active = json.BoolOr("active", true);
  stage.Edit = json.BoolOr("edit", false);

  // Expanded alone, so that the complaint can name the step.
  try {
    // The result is dropped; only the exception matters.
    ShapeBlueprint{.Stages = {stage}}.GetArray();
  } catch (const std::out_of_range& error) {
    json.Fail(fmt::format("cells from 0 to {} on every axis ({})", kMaxLength - 1, error.what()));
  }
  return stage;
}

// Turned first and tilted after, so that the shape's upright edges stay upright on the screen.
Quat ReadView(const Json& json) {
  json.Only({"tilt", "turn"});
  // The right-hand factor acts first. Both angles are negated: a tilt of 20 and a turn of 40
  // become -20 about the right axis and -40 about the up axis.
  return AngleAxis(-json["tilt"].Float(-90, 90), kRight) * AngleAxis(-json["turn"].Float(-180, 180), kUp);
}

}  // namespace

ShapeBlueprint ReadShapeBlueprint(std::string name, const Json& json) {
  json.Only({"initialRotation", "zoomWideOffset", "stages"});
  ShapeBlueprint shape{.Name = std::move(name), .ZoomWideOffset = json.FloatOr("zoomWideOffset", 0)};
  // Without this field the shape keeps the default rotation of ShapeBlueprint.
  if (const auto view = json.Find("initialRotation")) shape.InitialRotation = ReadView(*view);
  for (const Json& stage : json["stages"].Items()) shape.Stages.push_back(ReadStage(stage));

  // Counted over all steps together, since overlaps count once and removals take cubes away: two
  // steps of 9 cubes that share 3 cells make 15.
  const int cubes = shape.GetArray().TotalPieces;
  // Zero needs its own test, because it is divisible by kTrio too.
  json["stages"].Require(cubes > 0 && cubes % kTrio == 0,
                         fmt::format("steps that make one or more whole trios (these make {} cubes)", cubes));
  return shape;
}

ShapeLibrary ShapeLibrary::Load(const std::filesystem::path& folder) {
  ShapeLibrary library;
  for (const auto& [name, json] : Json::LoadAll(folder)) {
    library._shapes.emplace(name, ReadShapeBlueprint(name, json));
  }
  return library;
}

const ShapeBlueprint* ShapeLibrary::Find(std::string_view name) const {
  // The map's transparent comparator lets a string_view be looked up without building a string.
  const auto found = _shapes.find(name);
  return found == _shapes.end() ? nullptr : &found->second;
}

}  // namespace Vaskel
