/*
 * Keeps the text, the style and a lazily made TextLayout in step. Whatever alters the shaping
 * drops _layout, and the next measuring, hit test or drawing makes it anew through Shaped. Text
 * comes in directly or as a term, and both ways end in Show.
 */
#include "engine/ui/label.h"

#include <utility>

#include "engine/render/painter.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"

namespace pluck {

Label::Label(const TextStyle& style, std::string text) : _style(style), _text(std::move(text)) {}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
  Show(text);
  // The subscription to the language stays, but with an empty term ShowTerm does nothing.
  _term.clear();
}

void Label::SetTerm(std::string_view term, TextParameters parameters) {
  _term = term;
  _parameters = std::move(parameters);
  // Subscribes on the first term only, or each language change would call ShowTerm several times.
  if (!std::exchange(_followsLanguage, true))
    Localization::Current().OnChanged.Subscribe(this, &Label::ShowTerm);
  ShowTerm();
}

void Label::SetParameter(std::string name, std::string value) {
  _parameters[std::move(name)] = std::move(value);
  ShowTerm();
}

void Label::SetRichText(bool rich) {
  if (std::exchange(_rich, rich) != rich) _layout.reset();
}

void Label::SetStyle(const TextStyle& style) {
  _style = style;
  _layout.reset();
}

void Label::SetMaterial(const TextMaterial& material) {
  if (material.OutlineWidth != _style.Material.OutlineWidth) _layout.reset();
  _style.Material = material;
}

std::string Label::PlainText() const {
  return Parse().Plain;
}

Vec2 Label::PreferredSize() const {
  return Shaped().PreferredSize(GetNode().Size().x);
}

bool Label::IsClipped() const {
  return Arranged().IsClipped();
}

std::optional<std::string> Label::LinkAt(Vec2 local) const {
  // The layout counts from the rectangle's middle, just as OnDraw moves the plane there.
  return Arranged().LinkAt(local - GetNode().LocalRect().Center());
}

void Label::OnDraw(Painter& painter) const {
  if (_text.empty() || Alpha() <= 0) return;
  const Plane plane = painter.PlaneOf(GetNode(), DepthTested);
  const Rect& rect = GetNode().LocalRect();
  // So that the rows of a long list aren't shaped before they scroll into sight.
  const bool bounded = rect.Size().x > 0 && rect.Size().y > 0;
  // The margin leaves room for letters that reach over the edge: at size 40, a rectangle of 200 by
  // 50 is tested as 280 by 130.
  if (bounded && !painter.MayShow(plane, {rect.Min - _style.Size, rect.Max + _style.Size})) return;
  PaintText(painter, plane.MovedTo(rect.Center()), Arranged(), _style, GetColor());
}

void Label::Show(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _layout.reset();
}

void Label::ShowTerm() {
  if (!_term.empty()) Show(Translate(_term, _parameters));
}

RichText Label::Parse() const {
  return _rich ? RichText::Parse(_text) : RichText::Literal(_text);
}

TextLayout& Label::Shaped() const {
  if (!_layout) _layout = std::make_unique<TextLayout>(Parse(), _style);
  return *_layout;
}

const TextLayout& Label::Arranged() const {
  TextLayout& layout = Shaped();
  // Arranged on each call, because the node may have been resized since the last one.
  layout.Arrange(GetNode().Size());
  return layout;
}

}  // namespace pluck
