/*
 * Converts images from and to PNG with libpng's simplified interface, which works straight on the
 * pixel vector.
 */
#include "image.h"

#include <png.h>

#include <stdexcept>

namespace pluck::art {

Image Image::FromPng(std::string_view png) {
  png_image header{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&header, png.data(), png.size()))
    throw std::runtime_error(header.message);
  // Has libpng convert whatever the file holds, such as grey or palette colours, to the four bytes
  // of a Pixel.
  header.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(header.width), static_cast<int>(header.height));
  if (!png_image_finish_read(&header, nullptr, image._pixels.data(), 0, nullptr)) {
    throw std::runtime_error(header.message);
  }
  return image;
}

std::string Image::ToPng() const {
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(_width),
                   .height = static_cast<png_uint_32>(_height),
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound, so one write is enough. That write sets the size to the real length, to which
  // the string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
  std::string png(size, '\0');
  if (!png_image_write_to_memory(&header, png.data(), &size, 0, _pixels.data(), 0, nullptr)) {
    throw std::runtime_error(header.message);
  }
  png.resize(size);
  return png;
}

}  // namespace pluck::art
