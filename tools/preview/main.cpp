// pluck-preview: shows a shape's file in a window, or draws it into a picture.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "board/blueprint/shape_library.h"
#include "engine/content/json.h"
#include "engine/engine.h"
#include "engine/render/draw_list_builder.h"
#include "engine/scene/world.h"
#include "platform/gles/gles_renderer.h"
#include "platform/gles/offscreen_context.h"
#include "platform/headless/headless_platform.h"
#include "platform/screen_size.h"
#include "platform/sdl/window.h"
#include "platform/sdl/window_events.h"
#include "platform/storage/content_location.h"
#include "platform/storage/temporary_folder.h"
#include "preview/preview_scene.h"

namespace pluck {
namespace {

constexpr Seconds kFrame = 1s / 60.0f;
// Nothing moves by itself, so the window sleeps until something happens to it.
constexpr Seconds kLongestSleep = 0.5s;

// The context is declared before the renderer, so it exists for all of the renderer's GL calls and
// is destroyed after it.
void Shoot(Engine& engine, Vec2Int size, const std::filesystem::path& file) {
  const OffscreenContext context(size);
  GlesRenderer renderer(engine.GetAssets(), GlesRenderer::Multisampling::Always);
  // A frame has to run before the draw list is built, so that the picture shows the scene after an
  // update.
  engine.RunFrame(kFrame);
  renderer.Draw(DrawListBuilder().Build());
  renderer.ReadPixels().WritePng(file);
}

void ShowInWindow(Engine& engine, Vec2Int size) {
  Window window(engine.GetAssets(), {"pluck-preview", size});
  GlesRenderer renderer(engine.GetAssets());
  DrawListBuilder drawList;
  WindowEvents events(window);
  while (!events.CloseRequested()) {
    // Events are pumped between the sleep and the frame, so a drag that ends the sleep turns the
    // camera in the picture drawn next. The frame's step stays at a sixtieth of a second, even
    // after half a second asleep.
    WindowEvents::Await(kLongestSleep);
    events.Pump();
    engine.RunFrame(kFrame);
    renderer.Draw(drawList.Build());
    window.Present();
  }
}

}  // namespace
}  // namespace pluck

// The try block spans the whole body, so a failure anywhere in it, such as an unreadable shape,
// has its locals destroyed before the handler prints the message and returns 1.
int main(int argc, char** argv) try {
  using namespace pluck;
  std::filesystem::path file, shot;
  std::string sizeText = "720x900";
  bool showSurface = false;

  CLI::App program("Shows a shape of Pluck. Drag to turn it.");
  program.add_option("FILE", file, "The shape, such as content/shapes/boot.json")->required();
  program.add_option("--shot", shot, "Write this PNG file and open no window");
  program.add_option("--size", sizeText, "The picture's size in pixels")->capture_default_str();
  program.add_flag("--surface", showSurface, "Tint the cubes that lie at the surface");
  // On a bad argument or a request for help this returns from main by itself, with the parser's
  // own exit code.
  CLI11_PARSE(program, argc, argv);
  const Vec2Int size = ParseScreenSize(sizeText);
  // The file's stem becomes the shape's name, so content/shapes/boot.json is captioned as "boot".
  // Size and shape are read before the engine starts, so bad input fails before a window opens.
  const Vaskel::ShapeBlueprint blueprint = Vaskel::ReadShapeBlueprint(file.stem().string(), Json::Load(file));

  const Assets assets(LocateContent());
  // Declared before the platform that is given its path, so the folder outlasts both platform and
  // engine.
  const TemporaryFolder dataFolder;
  HeadlessPlatform platform(assets.Folders.Content, dataFolder.Path());
  Engine engine(platform.Connect(0), assets, size);
  BuildPreviewScene(World::Current().Root(), blueprint, showSurface);
  if (shot.empty()) {
    ShowInWindow(engine, size);
  } else {
    Shoot(engine, size, shot);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pluck-preview: {}\n", error.what());
  return 1;
}
