// An icon and a text that stand side by side in the middle of their node, however long the text is.
#pragma once

#include <string>

#include "ui/kit/basics.h"

namespace Vaskel::kit {

class IconTextWidget : public Component {
 public:
  IconTextWidget(const TextStyle& style, float iconSize) : _style(style), _iconSize(iconSize) {}

  // Either may be blank or inactive; the other is then centred alone.
  Image& Icon() const { return *_icon; }
  Label& Caption() const { return *_caption; }

 protected:
  void OnBuild() override;

 private:
  struct Shape {
    Vec2 Room{-1};
    bool HasIcon = false;
    float TextSize = 0;

    bool operator==(const Shape&) const = default;
  };

  void OnLayout() override;

  TextStyle _style;
  float _iconSize;
  Image* _icon = nullptr;
  Label* _caption = nullptr;
  Shape _placedShape;
  std::string _placedText;
};

// The icon is as high as the placement.
IconTextWidget& IconText(Host parent, const Placement& placement, std::string_view icon,
                         const TextStyle& style, std::string text = {});

}  // namespace Vaskel::kit
