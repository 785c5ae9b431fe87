/*
 * Saves a small two-coloured picture in each format, through the component and directly, then
 * reads the files back to check size, orientation and order of channels.
 */
#include "platform/gles/save_render_texture.h"

#include <stb_image.h>

#include <fstream>
#include <memory>

#include "engine/scene/node.h"
#include "platform/storage/temporary_folder.h"
#include "support/engine_test.h"

namespace pluck {
namespace {

using enum SaveTextureFileFormat;

constexpr int kSide = 32;

// Red above, blue below, so that a picture that is upside down or has its channels swapped shows.
Screenshot Flag() {
  Screenshot flag{.Size = {kSide, kSide}, .Rgb = std::vector<std::uint8_t>(3 * kSide * kSide)};
  for (std::size_t pixel = 0; pixel < kSide * kSide; ++pixel) {
    // Three bytes a pixel, row after row: the first 512 of the 1024 pixels get 255 in byte 0, red,
    // and the rest in byte 2, blue.
    flag.Rgb[3 * pixel + (pixel < kSide * kSide / 2 ? 0 : 2)] = 255;
  }
  return flag;
}

using SaveRenderTextureTest = EngineTest;

TEST_F(SaveRenderTextureTest, WritesEachFormatUnderItsEnding) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() / "die";
  Root().AddChild<SaveRenderTexture>("Capture", {}, Flag, path).RequestSave();
  RunFrames(2);
  for (const auto format : {PNG, TGA, EXR}) SaveRenderTexture::SaveRenderTextureToFile(Flag, path, format);

  for (const char* ending : {".jpg", ".png", ".tga"}) {
    Vec2Int size(0);
    const std::unique_ptr<stbi_uc[], void (*)(void*)> rgb(
        stbi_load((path + ending).c_str(), &size.x, &size.y, nullptr, 3), stbi_image_free);
    // Also stops the test if loading failed: the size is then still 0, and the null picture is
    // never read.
    ASSERT_EQ(size, Vec2Int(kSide)) << ending;
    // The first pixel must be red. The margin of 5 is for JPEG, which loses some precision.
    EXPECT_NEAR(rgb[0], 255, 5) << ending;
    EXPECT_NEAR(rgb[2], 0, 5) << ending;
  }
  std::string magic(4, ' ');
  std::ifstream(path + ".exr", std::ios::binary).read(magic.data(), std::ssize(magic));
  // These are the four bytes that open an OpenEXR file. stb_image can't read that format, so
  // nothing further is compared.
  EXPECT_EQ(magic, "v/1\1");

  for (const auto format : {JPG, PNG, TGA, EXR}) {
    EXPECT_THROW(SaveRenderTexture::SaveTexture2DToFile(Flag(), path + "/nowhere/die", format),
                 std::runtime_error);
  }
}

}  // namespace
}  // namespace pluck
