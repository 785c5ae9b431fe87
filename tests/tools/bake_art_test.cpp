/*
 * Runs the art baking tool as a separate process on small SVG and JSON sources, and checks the
 * atlas entries, pixels and messages that come out. Each test writes its sources under art, bakes
 * into baked, and then reads either the results or the log. All of it lives in one temporary
 * folder, which is the working directory of the tool.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <stb_image.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace pluck {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Rgba = std::array<int, 4>;
using testing::HasSubstr;

// The picture is 20 by 20 units, the number that the sizes, slices and scales in the tests build
// on.
std::string Square(std::string_view attributes, std::string_view body = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" {}>{}</svg>)",
                     attributes, body);
}

class BakeArt : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(_folder); }

  void Write(const fs::path& name, std::string_view text) const {
    fs::create_directories((_folder / "art" / name).parent_path());
    std::ofstream(_folder / "art" / name) << text;
  }

  bool Bake() const {
    // The tool is looked up beside the running test program, so both have to be built into the
    // same folder.
    const fs::path tool = fs::read_symlink("/proc/self/exe").replace_filename("pluck-bake-art");
    // The cache path is relative to the folder changed into, so a test never meets the cache of
    // the user or of an earlier test. The log is overwritten by each run and holds the last one
    // only.
    const std::string command = fmt::format("cd '{}' && XDG_CACHE_HOME=cache '{}' art '{}' baked >log 2>&1",
                                            _folder.string(), tool.string(), PLUCK_EMOJI_FONT);
    return std::system(command.c_str()) == 0;
  }

  std::string Log() const {
    std::ifstream log(_folder / "log");
    return {std::istreambuf_iterator<char>(log), {}};
  }

  Json Entry(const std::string& sprite) const {
    // A sprite that is not in the atlas makes at() throw, which fails the test.
    return Json::parse(std::ifstream(_folder / "baked/atlas.json")).at("sprites").at(sprite);
  }

  // Counted from the sprite's top left pixel.
  Rgba PixelOf(const std::string& sprite, int x, int y) const {
    const fs::path file = _folder / fmt::format("baked/sprites/{}.png", sprite);
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &width, &height, nullptr, 4), stbi_image_free);
    // Pixels lie row by row with four channels each, because stbi_load was asked for 4 whatever
    // the file holds.
    const int index = y * width + x;
    const stbi_uc* pixel = &pixels.get()[index * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }

  // The process id keeps test programs that run at the same time apart; tests within one process
  // share the path and rely on TearDown to empty it.
  const fs::path _folder = fs::temp_directory_path() / fmt::format("pluck-bake-art-{}", getpid());
};

TEST_F(BakeArt, VariantsAreScaledAndPremultiplied) {
  Write("palettes/paint.json", R"({"default": {"fill": "#f00", "alpha": "1"}})");
  Write("ui/box.svg", Square(R"(data-palette="paint" data-variants="glass: fill=#0f0 alpha=.2"
                                data-scale="0.5" data-slice="1 2 3 4")",
                             R"(<rect width="20" height="20" fill="${fill}" opacity="${alpha}"/>)"));
  ASSERT_TRUE(Bake()) << Log();

  const Json box = Entry("ui/box_glass");
  EXPECT_EQ(box["size"], Json({20, 20}));
  EXPECT_EQ(box["slice"], Json({1, 2, 3, 4}));
  // The scale changes the pixels alone: 20 units at 0.5 give 10 pixels, while size and slice stay
  // in units.
  EXPECT_EQ(box["pixels"], Json({10, 10}));
  // Premultiplied: an alpha of 0.2 is 51 of 255, and full green times 0.2 is 51 too.
  EXPECT_EQ(PixelOf("ui/box_glass", 9, 9), (Rgba{0, 51, 0, 51}));
  EXPECT_EQ(PixelOf("ui/box", 0, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_FALSE(box.contains("opaque"));
  EXPECT_TRUE(Entry("ui/box").contains("opaque"));
}

TEST_F(BakeArt, AChangedPartIsNotHiddenByTheCache) {
  Write("box.svg", Square(R"(data-parts="fill")"));
  Write("parts/fill.xml", R"(<rect width="20" height="20" fill="#f00"/>)");
  ASSERT_TRUE(Bake()) << Log();
  // Only the part changes; box.svg keeps its text, so a cache that looked at the SVG alone would
  // return the red picture.
  Write("parts/fill.xml", R"(<rect width="20" height="20" fill="#00f"/>)");
  ASSERT_TRUE(Bake()) << Log();
  EXPECT_EQ(PixelOf("box", 5, 5), (Rgba{0, 0, 255, 255}));
}

TEST_F(BakeArt, EmojiSequencesAreOnePicture) {
  Write("emoji/all.json", R"({"japan": "🇯🇵", "cook": "🧑‍🍳", "key": "1️⃣"})");
  Write("symbols.json", R"({"flags": {"japan": "🇯🇵"}})");
  Write("skins/0.svg", Square("", R"(<image href="emoji:${picture}" width="20" height="20"/>)"));
  ASSERT_TRUE(Bake()) << Log();

  EXPECT_EQ(Entry("cook")["size"], Json({136, 128}));
  // Both points are the middle of their picture, where the flag has its red disc: (68, 64) in 136
  // by 128, and (10, 10) in 20 by 20.
  for (const Rgba& sun : {PixelOf("japan", 68, 64), PixelOf("symbols/japan_0", 10, 10)}) {
    EXPECT_GT(sun[0], 150);
    EXPECT_LT(sun[2], 80);
  }
}

TEST_F(BakeArt, ErrorsNameTheFile) {
  // Among the cases, the slice borders of 15 and 15 add up to 30 in a picture of 20, and a scale
  // of 103 makes it 2060 pixels wide.
  const struct {
    std::string File, Text, Reason;
  } cases[] = {
      {"broken.svg", Square("", "<g>"), "could not render"},
      {"unfilled.svg", Square("", R"(<g fill="${top}"/>)"), "no value for ${top}"},
      {"sliced.svg", Square(R"(data-slice="15 0 15 0")"), "larger than the picture"},
      {"huge.svg", Square(R"(data-scale="103")"), "larger than a page"},
      {"white.svg", Square(""), "also made by"},
      {"emoji/two.json", R"({"pair": "🍓🍓"})", "not one picture"},
      {"symbols.json", "{", "parse error"},
  };
  for (const auto& [file, text, reason] : cases) {
    // A faulty source left from the previous case would fail this bake too and could hide its
    // reason.
    fs::remove_all(_folder);
    Write(file, text);
    EXPECT_FALSE(Bake()) << file;
    EXPECT_THAT(Log(), testing::AllOf(HasSubstr(file), HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace pluck
