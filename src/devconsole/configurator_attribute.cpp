/*
 * Lists the fields of three game objects that the developer console can edit, with their labels
 * and bounds. Each descriptor refers to the live field, so an edit changes the object itself,
 * which must outlive the descriptors and the rows made from them.
 */
#include "devconsole/configurator_attribute.h"

#include "board/shape/shape_displayer_configuration.h"
#include "core/config/game_configuration.h"
#include "core/flow/game_manager.h"

namespace Vaskel {

std::vector<DevOption> DevOptionsOf(ShapeDisplayerConfiguration& board) {
  // The first string is part of the storage key, so renaming it leaves saved values unread; the
  // third is just the label.
  return {
      SliderFloatFromConfiguratorAttribute{{"Sensitivity", board.Sensitivity, "Rotation Sensitivity"}, 0, 10},
      SliderFloatFromConfiguratorAttribute{{"Damping", board.Damping, "Rotation Damping"}, 0, 30},
      SliderFloatFromConfiguratorAttribute{
          {"Inertia", board.Inertia, "Rotation Inertia"}, 0, ShapeDisplayerConfiguration::kMostInertia},
  };
}

std::vector<DevOption> DevOptionsOf(GameConfiguration& config) {
  return {
      BoolFromConfiguratorAttribute{"_fakeRemoteConfig", config.FakeRemoteConfig},
      BoolFromConfiguratorAttribute{"_infinitePowerUps", config.InfinitePowerUps},
      BoolFromConfiguratorAttribute{"_startUpBoosters", config.StartUpBoosters},
  };
}

std::vector<DevOption> DevOptionsOf(GameManager& manager) {
  return {IntFromConfiguratorAttribute{
      {"CustomLevel", manager.CustomLevel}, 1, GameManager::kHighestCustomLevel}};
}

}  // namespace Vaskel
