/*
 * Draws a sprite in its node's rectangle, fitted, sliced and partly filled. OnDraw works out where
 * the whole picture would lie and which part of that is to show. Slice lays four cuts along each
 * axis of the first rectangle, and Crop trims them to the second. The result is painted as up to
 * nine rectangles or, for an unfinished clockwise fill, as a dial. Texture coordinates go along
 * with the cuts, so cropping hides parts of the picture without squeezing the rest.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <glm/gtc/constants.hpp>

#include "engine/render/painter.h"

namespace pluck {
namespace {

// Where an image is cut along one axis, and the texture coordinate at each cut.
struct Cuts {
  std::array<float, 4> At;
  std::array<float, 4> Uv;

  // Drops what lies outside [from, to].
  void Crop(float from, float to) {
    // Coordinates are looked up in the uncropped cuts, since those changed earlier in the loop
    // would falsify later ones. Cuts at 0, 10, 90 and 100 cropped to [0, 50] become 0, 10, 50 and
    // 50, the last two with the coordinate found at 50.
    const Cuts whole = *this;
    for (std::size_t i = 0; i < At.size(); ++i) {
      At[i] = std::clamp(whole.At[i], from, to);
      if (At[i] != whole.At[i]) Uv[i] = whole.UvAt(At[i]);
    }
  }

  float UvAt(float position) const {
    for (std::size_t i = 0; i + 1 < At.size(); ++i) {
      // Strips of no width are passed over, which also avoids a division by zero.
      if (position <= At[i + 1] && At[i] < At[i + 1])
        return Lerp(Uv[i], Uv[i + 1], (position - At[i]) / (At[i + 1] - At[i]));
    }
    return Uv.back();
  }
};

// From the left and from the bottom.
using Grid = std::array<Cuts, 2>;

bool IsSliced(const Sprite& sprite) {
  return sprite.Slice.Left + sprite.Slice.Right + sprite.Slice.Top + sprite.Slice.Bottom > 0;
}

Rect Fitted(const Rect& frame, const Sprite& sprite, Image::Fit fit) {
  if (fit == Image::Fit::Stretch || IsSliced(sprite)) return frame;
  const Vec2 ratio = frame.Size() / sprite.Size;
  // For a square sprite of 100 in a frame of 200 by 100 the ratios are 2 and 1. Inside takes 1 and
  // leaves room at the sides; Cover takes 2 and sticks out above and below.
  const float scale = fit == Image::Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  const Vec2 half = sprite.Size * (scale / 2);
  return {frame.Center() - half, frame.Center() + half};
}

// Borders that don't fit shrink on both axes alike, so that corners stay round.
Grid Slice(const Rect& rect, const Sprite& sprite, const Rect& uv, float scale) {
  const Vec2 low(sprite.Slice.Left, sprite.Slice.Bottom);
  const Vec2 high(sprite.Slice.Right, sprite.Slice.Top);
  for (int axis = 0; axis < 2; ++axis) {
    const float borders = low[axis] + high[axis];
    // Borders of 20 and 20 in a width of 30 bring a scale of 1 down to 0.75. The second axis
    // starts from the reduced scale and can only lower it further.
    if (borders * scale > rect.Size()[axis]) scale = rect.Size()[axis] / borders;
  }
  // Texture coordinates run down while the rectangle runs up, so the bottom edge takes Max.y and
  // uvPerUnit.y is negative.
  const Vec2 uvFrom(uv.Min.x, uv.Max.y);
  const Vec2 uvTo(uv.Max.x, uv.Min.y);
  const Vec2 uvPerUnit = (uvTo - uvFrom) / sprite.Size;
  const auto cuts = [&](int axis) {
    const float inner = rect.Min[axis] + low[axis] * scale;
    return Cuts{
        .At = {rect.Min[axis], inner, std::max(inner, rect.Max[axis] - high[axis] * scale), rect.Max[axis]},
        .Uv = {uvFrom[axis], uvFrom[axis] + low[axis] * uvPerUnit[axis],
               uvTo[axis] - high[axis] * uvPerUnit[axis], uvTo[axis]}};
  };
  return {cuts(0), cuts(1)};
}

Rect Filled(Rect rect, Image::FillMethod method, float amount) {
  const Vec2 missing = rect.Size() * (1 - amount);
  switch (method) {
    case Image::FillMethod::FromLeft: rect.Max.x -= missing.x; break;
    case Image::FillMethod::FromRight: rect.Min.x += missing.x; break;
    case Image::FillMethod::FromBottom: rect.Max.y -= missing.y; break;
    case Image::FillMethod::FromTop: rect.Min.y += missing.y; break;
    // Leaves the rectangle whole, as PaintDial does the cutting.
    case Image::FillMethod::Clockwise: break;
  }
  return rect;
}

void PaintGrid(Painter& painter, const Plane& plane, const Grid& grid, const Ink& ink) {
  const auto& [x, y] = grid;
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      // Without borders the outer strips have no width, and only the middle cell is drawn.
      if (x.At[column] >= x.At[column + 1] || y.At[row] >= y.At[row + 1]) continue;
      painter.DrawRect(plane, {{x.At[column], y.At[row]}, {x.At[column + 1], y.At[row + 1]}},
                       {{x.Uv[column], y.Uv[row + 1]}, {x.Uv[column + 1], y.Uv[row]}}, ink);
    }
  }
}

// One quad for each quarter, from twelve o'clock.
void PaintDial(Painter& painter, const Plane& plane, const Grid& grid, float amount, const Ink& ink) {
  const auto& [x, y] = grid;
  const Rect rect{{x.At.front(), y.At.front()}, {x.At.back(), y.At.back()}};
  const auto rimAt = [&](float turn) {
    // Holding the turn at the amount folds the last quad up: at 0.3 the second quarter has its rim
    // points at 0.25, 0.3 and 0.3, a triangle.
    const float angle = std::min(turn, amount) * glm::two_pi<float>();
    // Sine for x and cosine for y start at the top and go clockwise. Dividing by the larger part
    // then pushes the point out to the rectangle's edge, so an eighth of a turn lands in the
    // corner.
    const Vec2 direction(std::sin(angle), std::cos(angle));
    return rect.Center() +
           rect.Size() * direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  for (int quarter = 0; static_cast<float>(quarter) < amount * 4; ++quarter) {
    const float turn = static_cast<float>(quarter) / 4;
    const Corners corners{rect.Center(), rimAt(turn), rimAt(turn + 0.125f), rimAt(turn + 0.25f)};
    Corners uvs;
    std::ranges::transform(corners, uvs.begin(), [&](Vec2 p) { return Vec2(x.UvAt(p.x), y.UvAt(p.y)); });
    painter.DrawQuad(plane, corners, uvs, ink);
  }
}

}  // namespace

void Image::OnDraw(Painter& painter) const {
  const Rect& frame = GetNode().LocalRect();
  if (!_sprite || Alpha() <= 0 || FillAmount <= 0 || frame.Size().x <= 0 || frame.Size().y <= 0) return;
  const Rect fitted = Fitted(frame, *_sprite, Fitting);
  // A covering picture sticks out of the frame, so its fill is measured on the frame, and the crop
  // to this rectangle also removes the overhang.
  const Rect shown = Filled(Fitting == Fit::Cover ? frame : fitted, Filling, Clamp01(FillAmount));
  const Plane plane = painter.PlaneOf(GetNode(), DepthTested);
  if (!painter.MayShow(plane, shown)) return;

  const TextureRegion region = painter.Pages().Find(*_sprite);
  Grid grid = Slice(fitted, *_sprite, region.Uv, SliceScale);
  grid[0].Crop(shown.Min.x, shown.Max.x);
  grid[1].Crop(shown.Min.y, shown.Max.y);
  Ink ink{.Page = region.Page,
          .Additive = Additive,
          .Opaque = _sprite->Opaque,
          .Filter = {.Saturation = Saturation}};
  const auto paint = [&](const Plane& where, Color tint) {
    ink.Tint = tint;
    if (Filling == FillMethod::Clockwise && FillAmount < 1) {
      PaintDial(painter, where, grid, FillAmount, ink);
    } else {
      PaintGrid(painter, where, grid, ink);
    }
  };
  // Painted first, to lie beneath the image. Its alpha is multiplied by the image's, so that both
  // fade together: 0.5 and 0.5 give 0.25.
  if (Shadow.A > 0) paint(plane.MovedTo({0, -ShadowDrop}), Shadow.WithAlpha(Shadow.A * Alpha()));
  paint(plane, GetColor());
}

}  // namespace pluck
