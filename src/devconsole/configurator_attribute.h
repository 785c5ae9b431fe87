// The descriptors that make a field a developer option, and the options that the game declares.
#pragma once

#include <limits>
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

// A number outside is refused, as it is typed and as it is loaded.
template <class T>
struct NumberConfiguratorAttribute : ConfiguratorAttribute<T> {
  T Min = std::numeric_limits<T>::lowest(), Max = std::numeric_limits<T>::max();
};

template <class T>
struct SliderConfiguratorAttribute : ConfiguratorAttribute<T> {
  T Min = 0, Max = 1;
};

using FloatFromConfiguratorAttribute = NumberConfiguratorAttribute<float>;
using IntFromConfiguratorAttribute = NumberConfiguratorAttribute<int>;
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
