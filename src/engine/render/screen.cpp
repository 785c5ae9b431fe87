/*
 * Keeps the surface's size and derives the scale at which the whole design area fits: 2160 x 1920
 * pixels give ratios 2 and 1, so 1 pixel per unit.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/base/app_local.h"

namespace pluck::Screen {
namespace {

struct Surface {
  Vec2 Size = kDesignSize;
};

}  // namespace

Vec2 Size() {
  return AppLocal<Surface>().Size;
}

void Resize(Vec2Int pixels) {
  // At least 1 pixel each way, so PixelsPerUnit stays above 0 and CanvasSize can divide by it.
  AppLocal<Surface>().Size = glm::max(pixels, Vec2Int(1));
}

float PixelsPerUnit() {
  const Vec2 ratio = Size() / kDesignSize;
  return std::min(ratio.x, ratio.y);
}

Vec2 CanvasSize() {
  return Size() / PixelsPerUnit();
}

}  // namespace pluck::Screen
