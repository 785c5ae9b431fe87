// Text in a rectangle, centred vertically.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/localization.h"
#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace pluck {

class TextLayout;
struct RichText;

// Its colour multiplies the style's fill. A side of the rectangle that is 0 sets the text no limit.
// Rich text knows <color=#RRGGBB>, <size=120%>, <u>, <link=id> and their closing tags, and
// <sprite=icons/coin>.
class Label : public Graphic {
 public:
  explicit Label(const TextStyle& style = {}, std::string text = {});
  ~Label() override;

  const std::string& Text() const { return _text; }
  // Costs nothing when the text is the same. The label no longer follows a term.
  void SetText(std::string_view text);
  // Shows a term, and follows the language and the global parameters from then on.
  void SetTerm(std::string_view term, TextParameters parameters = {});
  void SetParameter(std::string name, std::string value);
  // Off for what a player typed.
  void SetRichText(bool rich);

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  void SetMaterial(const TextMaterial& material);

  // Without the tags.
  std::string PlainText() const;
  // The room that the text takes at its full size, wrapped at the rectangle's width if it wraps.
  Vec2 PreferredSize() const;
  // It doesn't fit even at the smallest readable size, or has a letter that no font has.
  bool IsClipped() const;
  // The id of the link at a point of the node's own space.
  std::optional<std::string> LinkAt(Vec2 local) const;

 private:
  void OnDraw(Painter& painter) const override;
  void Show(std::string_view text);
  void ShowTerm();
  RichText Parse() const;
  TextLayout& Shaped() const;
  const TextLayout& Arranged() const;

  TextStyle _style;
  std::string _text;
  bool _rich = true;
  std::string _term;
  TextParameters _parameters;
  bool _followsLanguage = false;
  // Made when it is first needed, so a label that is never drawn or measured costs no shaping.
  mutable std::unique_ptr<TextLayout> _layout;
};

}  // namespace pluck
