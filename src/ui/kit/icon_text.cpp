/*
 * Centres an icon and a caption as one group, redoing the placement during layout when the room,
 * the text, its size or the presence of either part has changed.
 */
#include "ui/kit/icon_text.h"

#include <algorithm>

namespace Vaskel::kit {
namespace {

// Of the icon's size.
constexpr float kGap = 0.16f;
// Keeps a text that just fits from shrinking through rounding.
constexpr float kSlack = 2;

}  // namespace

void IconTextWidget::OnBuild() {
  _icon = &Picture(*this, Sized(_iconSize, _iconSize), {});
  _caption = &Text(*this, Fill(), _style);
}

void IconTextWidget::OnLayout() {
  const Shape shape{GetNode().Size(), _icon->CurrentSprite() && _icon->GetNode().IsActiveSelf(),
                    _caption->GetNode().IsActiveSelf() ? _caption->Style().Size : 0};
  // Measuring text is skipped while nothing has changed. The first pass gets through because
  // _placedShape starts with a room of -1.
  if (shape == _placedShape && _caption->Text() == _placedText) return;
  _placedShape = shape;
  _placedText = _caption->Text();

  const bool hasText = shape.TextSize > 0 && !_placedText.empty();
  const float lead = shape.HasIcon && hasText ? _iconSize * (1 + kGap) : 0;
  // The caption first gets all the room beside the icon, and its preferred width is read after
  // that.
  _caption->GetNode().Place(Fill({.Left = lead}));
  if (lead == 0) {
    _icon->GetNode().SetAnchoredPosition({0, 0});
    return;
  }
  // With a room of 300, an icon of 100 and a text of 98, the lead is 116, the text gets 100 and
  // the margin is 42. The icon's centre moves to -58, so it spans 42 to 142 and the text 158 to
  // 258. A text that is too long is cut to the room left, and the margin becomes 0.
  const float textWidth = std::min(_caption->PreferredSize().x + kSlack, shape.Room.x - lead);
  const float margin = (shape.Room.x - lead - textWidth) / 2;
  _caption->GetNode().Place(Fill({.Left = margin + lead, .Right = margin}));
  _icon->GetNode().SetAnchoredPosition({(_iconSize - lead - textWidth) / 2, 0});
}

IconTextWidget& IconText(Host parent, const Placement& placement, std::string_view icon,
                         const TextStyle& style, std::string text) {
  Node& node = Group(parent, "IconText", placement);
  auto& widget = node.Add<IconTextWidget>(style, node.Size().y);
  if (!icon.empty()) widget.Icon().SetSprite(icon);
  widget.Caption().SetText(text);
  return widget;
}

}  // namespace Vaskel::kit
