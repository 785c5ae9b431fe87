// What the tray demonstration shows, from content/config/tray_demo.json.
#pragma once

#include <array>
#include <memory>

#include "board/blueprint/shape_blueprint.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/symbols/symbols_db_scriptable_object.h"

namespace Vaskel {

class ContentReader;

class TrayDemoConfig {
 public:
  struct Face {
    std::size_t SymbolIndex = 0;
    int SkinIndex = 0;
  };

  // The script is written for these: one for each cube, x outermost, then y, then z.
  static constexpr std::array<Face, 16> entriesOrder{{{0, 0},
                                                      {1, 0},
                                                      {2, 0},
                                                      {1, 0},
                                                      {3, 0},
                                                      {4, 0},
                                                      {2, 0},
                                                      {1, 0},
                                                      {5, 0},
                                                      {1, 0},
                                                      {3, 0},
                                                      {2, 0},
                                                      {3, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0}}};
  // Places in that order. The last cube that is tapped matches the two that begin in the tray.
  static constexpr std::array<std::size_t, 2> kPlacedCubes{3, 9};
  static constexpr std::array<std::size_t, 3> kTappedCubes{4, 0, 1};

  // Throws ContentError for a shape or symbols with which the script can't be played.
  static std::shared_ptr<TrayDemoConfig> Read(const Json& json, const ContentReader& content);

  ShapeBlueprint Shape;
  SymbolList Symbols;
  // The game's, but with a slower flight: the way to this tray is much shorter.
  ShapeDisplayerConfiguration Board;
};

}  // namespace Vaskel
