// An RGBA bitmap, rows from the top, and its PNG form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pluck::art {

// libpng reads and writes arrays of these as raw RGBA bytes, so the order and the size of the
// members must stay as they are.
struct Pixel {
  uint8_t R = 0, G = 0, B = 0, A = 0;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Pixel fill = {})
      : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

  static Image FromPng(std::string_view png);
  std::string ToPng() const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Coordinates must lie inside the image. In one 8 pixels wide, (2, 1) is element 1 * 8 + 2 = 10.
  Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
  Pixel At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

}  // namespace pluck::art
