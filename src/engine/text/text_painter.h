// Draws a text that has been laid out.
#pragma once

#include "engine/text/text_style.h"

namespace pluck {

class Painter;
class TextLayout;
struct Plane;

// `plane` has its origin in the middle of the text's box. `tint` colours the fill, and its alpha fades all.
void PaintText(Painter& painter, const Plane& plane, const TextLayout& layout, const TextStyle& style,
               Color tint);

}  // namespace pluck
