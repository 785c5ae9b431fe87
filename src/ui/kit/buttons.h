// Buttons. Name each after the field that holds it, or else the handler that it calls.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "ui/kit/basics.h"

namespace Vaskel::kit {

// A button without a look of its own, whose content squashes under the finger. The button's own node is left
// to flows and idle motions.
class SquashButton : public Button {
 public:
  Node& Content() const { return *_content; }

 protected:
  void OnBuild() override;

 private:
  Node* _content = nullptr;
};

// A thick, coloured button with an icon, a caption or both. It is grey while it isn't interactable.
class ButtonWidget : public SquashButton {
 public:
  enum class Shape { Box, Round };

  ButtonWidget(Shape shape, const Hue& hue, std::string_view icon)
      : _shape(shape), _hue(hue), _iconName(icon) {}

  Image& Face() const { return *_face; }
  Image& Icon() const { return *_icon; }
  Label& Caption() const { return *_caption; }

  void SetHue(const Hue& hue);
  // For a button that is only ever shut off for a moment, and would blink.
  ButtonWidget& NeverGrey();

 protected:
  void OnBuild() override;

 private:
  void Paint();

  Shape _shape;
  Hue _hue;
  std::string _iconName;
  std::string_view _art;
  bool _shutOff = false;
  bool _greys = true;
  Image* _face = nullptr;
  Image* _icon = nullptr;
  Label* _caption = nullptr;
};

// The lettering and the icon are sized by the height, which is best from 80 to 220. For a price or another
// text that isn't a term, leave the term empty and set Caption().
ButtonWidget& PushButton(Host parent, std::string name, const Placement& placement, const Hue& hue,
                         std::string_view term = {}, std::string_view icon = {});
ButtonWidget& RoundButton(Host parent, std::string name, const Placement& placement, const Hue& hue,
                          std::string_view icon);
// Red and round, over the parent's top right corner.
ButtonWidget& CloseButton(Host parent, std::string name);
ButtonWidget& CloseButton(Host parent, std::string name, const Placement& placement);
// Whatever is put in it is its look: a chest, a card, a line of text.
SquashButton& BareButton(Host parent, std::string name, const Placement& placement);

// Makes `content` squash while `widget` is pressed.
void SquashWhenPressed(Selectable& widget, Node& content);

}  // namespace Vaskel::kit
