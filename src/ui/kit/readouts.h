// Widgets that show an amount. Each scales its parts by its height. None stops a finger.
#pragma once

#include <string>
#include <string_view>

#include "engine/tween/tween.h"
#include "ui/kit/basics.h"

namespace Vaskel::kit {

struct PillParts {
  Node& Root;
  Image& Back;
  Image& Icon;
  Label& Value;
};
// A dark capsule, with the icon over its left end if there is one. Best 60 to 90 high. `endRoom` keeps the
// value clear of a button over the right end.
PillParts Pill(Host parent, const Placement& placement, std::string_view icon = {}, std::string text = {},
               float endRoom = 0);

struct TileParts {
  Node& Root;
  Image& Back;
  Image& Icon;
  Label& Amount;
};
// A reward: its icon on an ivory tile, with the amount over the lower edge. Disable Back for the icon alone.
TileParts Tile(Host parent, const Placement& placement, std::string_view icon = {}, std::string amount = {});

struct BadgeParts {
  Node& Root;
  Image& Back;
  Label& Count;
};
// A count or a "!" in a white-rimmed disc. Without a placement it sits on the parent's top right corner.
BadgeParts Badge(Host parent, const Hue& hue = Red, std::string text = {});
BadgeParts Badge(Host parent, const Placement& placement, const Hue& hue = Red, std::string text = {});
// The same with a glyph, such as the plus of "get more".
Node& GlyphBadge(Host parent, const Placement& placement, const Hue& hue, std::string_view glyph);

// Progress from 0 to 1, with a caption over it that is blank at first.
class BarWidget : public Component {
 public:
  explicit BarWidget(const Hue& hue) : _hue(hue) {}

  float Value() const { return _value; }
  // Clamped.
  void SetValue(float value);
  Tween TweenValue(float to, Seconds duration);

  Image& Track() const { return *_track; }
  Image& Filling() const { return *_filling; }
  Label& Caption() const { return *_caption; }

 protected:
  void OnBuild() override;

 private:
  Hue _hue;
  float _value = 0;
  Image* _track = nullptr;
  Image* _filling = nullptr;
  Label* _caption = nullptr;
};
// Best 36 to 70 high.
BarWidget& Bar(Host parent, const Placement& placement, const Hue& hue = Gold);

}  // namespace Vaskel::kit
