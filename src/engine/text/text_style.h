// How a label is lettered.
#pragma once

#include "engine/base/math.h"

namespace pluck {

enum class Typeface { Display, Body };
enum class TextAlign { Left, Center, Right };

// What stands round the letters. Widths are fractions of the text's size.
struct TextMaterial {
  Color Outline = kClear;
  float OutlineWidth = 0;
  Color Shadow = kClear;
  float ShadowDrop = 0;
};

struct TextStyle {
  Typeface Face = Typeface::Display;
  // In canvas units. A text that doesn't fit its rectangle shrinks until it does.
  float Size = 48;
  Color Fill = kWhite;
  TextMaterial Material;
  TextAlign Align = TextAlign::Center;
  // Breaks into lines at the rectangle's width before it shrinks.
  bool Wrap = false;

  constexpr TextStyle Sized(float size) const { return {Face, size, Fill, Material, Align, Wrap}; }
  constexpr TextStyle Colored(Color fill) const { return {Face, Size, fill, Material, Align, Wrap}; }
  constexpr TextStyle Aligned(TextAlign align) const { return {Face, Size, Fill, Material, align, Wrap}; }
  constexpr TextStyle Wrapped() const { return {Face, Size, Fill, Material, Align, true}; }
};

}  // namespace pluck
