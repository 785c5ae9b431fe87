/*
 * Turns a Screenshot into a picture file in one of four formats. RequestSave only sets a flag; the
 * next OnUpdate fetches the pixels through the stored function and writes a JPG. The static
 * methods do the same at once for any format, and turn a failed write into an exception.
 */
#include "platform/gles/save_render_texture.h"

#include <stb_image_write.h>
#include <tinyexr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace pluck {
namespace {

constexpr int kChannels = 3;
// Indexed by SaveTextureFileFormat's value, so the order must follow that enumeration.
constexpr std::array kEndings{".exr", ".jpg", ".png", ".tga"};

// Undoes the sRGB curve, which is a straight line near black and a power above it. Byte 10 is
// 0.039 and takes the line, giving about 0.003; byte 128 takes the power and gives about 0.216.
float ToLinear(std::uint8_t srgb) {
  const float value = static_cast<float>(srgb) / 255;
  return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

bool WriteExr(const Screenshot& picture, const char* file) {
  // The library leaks its header when it can't open the file.
  if (!std::ofstream(file)) return false;
  // EXR files conventionally hold linear light as floats, while the other formats take the sRGB
  // bytes as they are.
  std::vector<float> linear(picture.Rgb.size());
  std::ranges::transform(picture.Rgb, linear.begin(), ToLinear);
  return SaveEXR(linear.data(), picture.Size.x, picture.Size.y, kChannels, 0, file, nullptr) ==
         TINYEXR_SUCCESS;
}

bool Write(const Screenshot& picture, const char* file, SaveTextureFileFormat format, int jpgQuality) {
  const int width = picture.Size.x;
  const int height = picture.Size.y;
  const std::uint8_t* pixels = picture.Rgb.data();
  switch (format) {
    case SaveTextureFileFormat::EXR: return WriteExr(picture, file);
    case SaveTextureFileFormat::JPG:
      return stbi_write_jpg(file, width, height, kChannels, pixels, jpgQuality) != 0;
    case SaveTextureFileFormat::PNG: return stbi_write_png(file, width, height, kChannels, pixels, 0) != 0;
    case SaveTextureFileFormat::TGA: return stbi_write_tga(file, width, height, kChannels, pixels) != 0;
  }
  return false;
}

}  // namespace

void SaveRenderTexture::OnUpdate() {
  // The flag is cleared before the write, so a save that throws isn't tried again on every frame.
  if (std::exchange(_save, false)) SaveRenderTextureToFile(_tex, _path, SaveTextureFileFormat::JPG);
}

void SaveRenderTexture::SaveRenderTextureToFile(const RenderTexture& texture,
                                                const std::filesystem::path& path,
                                                SaveTextureFileFormat format, int jpgQuality) {
  SaveTexture2DToFile(texture(), path, format, jpgQuality);
}

void SaveRenderTexture::SaveTexture2DToFile(const Screenshot& texture, const std::filesystem::path& path,
                                            SaveTextureFileFormat format, int jpgQuality) {
  // The ending is appended and replaces nothing: "shot.v2" becomes "shot.v2.jpg".
  const std::string file = path.string() + kEndings.at(static_cast<std::size_t>(format));
  if (!Write(texture, file.c_str(), format, jpgQuality)) throw std::runtime_error("Can't write " + file);
}

}  // namespace pluck
