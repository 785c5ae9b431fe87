// The descriptors that make a field a developer option, and the options that the game declares.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace Vaskel {

class GameConfiguration;
class GameManager;
class ShapeDisplayerConfiguration;

template <class T>
struct ConfiguratorAttribute {
  // The value is stored under this name.
  std::string FieldName;
  T& Field;
  // The row's label, if it isn't the field's name.
  std::string Name;
};

template <class T>
struct SliderConfiguratorAttribute : ConfiguratorAttribute<T> {
  T Min = 0, Max = 1;
};

using FloatFromConfiguratorAttribute = ConfiguratorAttribute<float>;
using IntFromConfiguratorAttribute = ConfiguratorAttribute<int>;
using BoolFromConfiguratorAttribute = ConfiguratorAttribute<bool>;
using Vector3FromConfiguratorAttribute = ConfiguratorAttribute<Vec3>;
using SliderFloatFromConfiguratorAttribute = SliderConfiguratorAttribute<float>;
using SliderIntFromConfiguratorAttribute = SliderConfiguratorAttribute<int>;

using DevOption = std::variant<FloatFromConfiguratorAttribute, IntFromConfiguratorAttribute,
                               BoolFromConfiguratorAttribute, Vector3FromConfiguratorAttribute,
                               SliderFloatFromConfiguratorAttribute, SliderIntFromConfiguratorAttribute>;

std::vector<DevOption> DevOptionsOf(ShapeDisplayerConfiguration& board);
std::vector<DevOption> DevOptionsOf(GameConfiguration& config);
std::vector<DevOption> DevOptionsOf(GameManager& manager);

}  // namespace Vaskel
