/*
 * Builds the rows in which a developer edits options: a switch, a checked number field, a slider
 * or three fields for a vector. Each row puts a title on the left, fills its widget from the
 * attribute's Field, and then subscribes to the widget. From there on, changes go out through
 * _onValueChange; no row writes the option itself.
 */
#include "devconsole/property_values.h"

#include <fmt/format.h>

#include <limits>

#include "core/tools/text_parsing.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr float kTitleWidth = 360;
// Under the title.
constexpr float kNoteHeight = 32;

// The branch is picked at compile time, so a T other than int is read as a float. An empty result
// means that the text was refused.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  if constexpr (std::is_same_v<T, int>) {
    return ParseInt(text);
  } else {
    return ParseFloat(text);
  }
}

}  // namespace

// The title is the attribute's Name, or its FieldName where the name is empty. The returned group
// starts one spacing to the right of the title's width, so a widget that fills it can't cover the
// title.
template <class Attribute>
Node& PropertyValueBase<Attribute>::AddTitle() {
  kit::Text(*this, At(Anchor::Left, {kTitleWidth / 2, 0}, {kTitleWidth, 100}),
            kit::Style::Entry.Sized(40).Wrapped(),
            _attribute.Name.empty() ? _attribute.FieldName : _attribute.Name);
  return kit::Group(*this, "Value", Fill({.Left = kTitleWidth + kit::kSpacing}));
}

void BoolValue::OnBuild() {
  Toggle& toggle = kit::Switch(AddTitle(), _attribute.FieldName, At(Anchor::Right, {-84, 0}, {168, 88}));
  // Set without notifying, so that building the row doesn't report a change.
  toggle.SetOnWithoutNotify(_attribute.Field);
  toggle.OnValueChanged.Subscribe(this, _onValueChange);
}

template <class T>
void NumberValue<T>::OnBuild() {
  const auto& attribute = this->_attribute;
  // One real limit is enough to count as bounded, and the note then prints both. An int option
  // with a Min of 0 and no upper limit says "Only 0 to 2147483647".
  const bool bounded =
      attribute.Min != std::numeric_limits<T>::lowest() || attribute.Max != std::numeric_limits<T>::max();
  Label& refusal =
      kit::Text(*this, At(Anchor::BottomLeft, {kTitleWidth / 2, kNoteHeight / 2}, {kTitleWidth, kNoteHeight}),
                kit::Style::Note.Sized(kNoteHeight).Colored(kit::Colors::BadInk),
                bounded ? fmt::format("Only {} to {}", attribute.Min, attribute.Max) : "Not a number");
  refusal.GetNode().SetActive(false);

  TextInput& input = kit::Field(this->AddTitle(), attribute.FieldName, Fill());
  input.SetText(fmt::to_string(attribute.Field));
  // Both limits are allowed values. The handlers below copy this lambda, because the local one is
  // gone when OnBuild returns.
  const auto take = [this](const std::string& text) -> std::optional<T> {
    const std::optional<T> value = ParseNumber<T>(text);
    if (value && *value >= this->_attribute.Min && *value <= this->_attribute.Max) return value;
    return std::nullopt;
  };
  // Runs at each edit, so a valid beginning of a longer number is reported too. With a range of 1
  // to 50, typing 75 reports 7 and then shows the note at 75, leaving 7 as the last value
  // reported.
  input.OnValueChanged.Subscribe(this, [this, &refusal, take](const std::string& text) {
    const std::optional<T> value = take(text);
    refusal.GetNode().SetActive(!value);
    if (value) this->_onValueChange(*value);
  });
  // What the field shows is always what the option holds once the editing is over; the note stays to say why.
  input.OnEndEdit.Subscribe(this, [this, &input, &refusal, take](const std::string& text) {
    // Accepted text was already reported by the change handler, so there is nothing left to do.
    if (take(text)) return;
    input.SetText(fmt::to_string(this->_attribute.Field));
    // Comes after the text is set, since a change reported for the restored, valid value would
    // hide the note again.
    refusal.GetNode().SetActive(true);
  });
}

// The slider works in fractions from 0 to 1, so values are converted both ways. With a Min of 10
// and a Max of 50, a Field of 20 becomes (20 - 10) / (50 - 10) = 0.25, and Lerp(10, 50, 0.25)
// gives 20 back. Max must differ from Min, as their difference is the divisor.
template <class T>
void SliderValue<T>::OnBuild() {
  const auto min = static_cast<float>(this->_attribute.Min);
  const auto max = static_cast<float>(this->_attribute.Max);
  const auto initial = static_cast<float>(this->_attribute.Field);

  Node& room = this->AddTitle();
  Label& text = kit::Text(room, At(Anchor::Right, {-55, 0}, {110, 80}), kit::Style::Heading.Sized(40));
  const auto show = [&text](float value) { text.SetText(fmt::format("{:.2f}", value)); };
  Slider& slider = kit::SliderBar(room, this->_attribute.FieldName, Fill({20, 35, 150, 35}));
  slider.SetValue((initial - min) / (max - min));
  show(initial);
  // The limits and the show lambda are captured by copy because they are locals. The label takes
  // the float, while the option gets it cast to T, which for an int turns 20.75 into 20.
  slider.OnValueChanged.Subscribe(this, [=, this](float fraction) {
    show(Lerp(min, max, fraction));
    this->_onValueChange(static_cast<T>(Lerp(min, max, fraction)));
  });
}

void Vector3Value::OnBuild() {
  auto& row = kit::Row(AddTitle(), Fill(), 8);
  std::array<TextInput*, 3> inputs{};
  for (int axis = 0; TextInput * &input : inputs) {
    input = &kit::Field(row, _attribute.FieldName, kit::Sized(150, 120));
    input->SetText(fmt::to_string(_attribute.Field[axis++]));
  }
  // A change on one axis reports the whole vector, so all three fields are read again. Texts of
  // "1.5", "x" and "2" give {1.5, 0, 2}. The array of pointers is captured by copy, as it is a
  // local.
  const auto report = [this, inputs] {
    const auto read = [&](std::size_t axis) { return ParseFloat(inputs[axis]->Text()).value_or(0); };
    _onValueChange({read(0), read(1), read(2)});
  };
  for (TextInput* input : inputs) input->OnValueChanged.Subscribe(this, report);
}

// The templates' bodies are in this source file and the header declares these four as extern. A
// further T needs a line in both places.
template class NumberValue<float>;
template class NumberValue<int>;
template class SliderValue<float>;
template class SliderValue<int>;

}  // namespace Vaskel
