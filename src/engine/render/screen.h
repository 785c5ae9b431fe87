// The surface that the game is drawn on. Screen positions are pixels from its bottom left.
#pragma once

#include "engine/base/math.h"

namespace pluck {

// The part of the canvas that every screen shows. A wider or taller screen shows more round it.
inline constexpr Vec2 kDesignSize{1080, 1920};

namespace Screen {

Vec2 Size();
void Resize(Vec2Int pixels);
float PixelsPerUnit();
// In canvas units.
Vec2 CanvasSize();

}  // namespace Screen
}  // namespace pluck
