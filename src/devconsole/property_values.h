// The rows of the developer console, one kind for each kind of option.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "devconsole/configurator_attribute.h"
#include "engine/scene/node.h"

namespace Vaskel {

// Its node is named after the option's field, and so is its widget.
template <class Attribute>
class PropertyValueBase : public Component {
 public:
  using Value = std::remove_reference_t<decltype(Attribute::Field)>;

  PropertyValueBase(Attribute attribute, std::function<void(Value)> onValueChange)
      : _attribute(std::move(attribute)), _onValueChange(std::move(onValueChange)) {}

 protected:
  // Writes the title and gives the room beside it.
  Node& AddTitle();

  Attribute _attribute;
  std::function<void(Value)> _onValueChange;
};

class BoolValue : public PropertyValueBase<BoolFromConfiguratorAttribute> {
  using PropertyValueBase::PropertyValueBase;
  void OnBuild() override;
};

// Text that isn't such a number within the option's range is ignored, and a note under the title says so.
// When the editing ends, such text gives way to the value that the option kept.
template <class T>
class NumberValue : public PropertyValueBase<NumberConfiguratorAttribute<T>> {
  using PropertyValueBase<NumberConfiguratorAttribute<T>>::PropertyValueBase;
  void OnBuild() override;
};
using FloatValue = NumberValue<float>;
using IntValue = NumberValue<int>;

template <class T>
class SliderValue : public PropertyValueBase<SliderConfiguratorAttribute<T>> {
  using PropertyValueBase<SliderConfiguratorAttribute<T>>::PropertyValueBase;
  void OnBuild() override;
};
using SliderFloatValue = SliderValue<float>;
using SliderIntValue = SliderValue<int>;

// A component that isn't a number counts as 0.
class Vector3Value : public PropertyValueBase<Vector3FromConfiguratorAttribute> {
  using PropertyValueBase::PropertyValueBase;
  void OnBuild() override;
};

extern template class NumberValue<float>;
extern template class NumberValue<int>;
extern template class SliderValue<float>;
extern template class SliderValue<int>;

}  // namespace Vaskel
