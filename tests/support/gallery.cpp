/*
 * Renders the current scene offscreen at the design size and writes it to a PNG named after the
 * page, or does nothing when no folder is set.
 */
#include "support/gallery.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/draw_list_builder.h"
#include "engine/render/screen.h"
#include "platform/gles/gles_renderer.h"
#include "platform/gles/offscreen_context.h"
#include "support/engine_test.h"

namespace pluck {

void DrawIntoGallery(const std::string& page) {
  const char* folder = std::getenv("PLUCK_GALLERY");
  if (!folder) return;
  // Declared before the renderer, so that it is destroyed after it.
  const OffscreenContext context(kDesignSize);
  GlesRenderer renderer(ShippedAssets());
  renderer.Draw(DrawListBuilder().Build());
  renderer.ReadPixels().WritePng(std::filesystem::path(folder) / (page + ".png"));
}

}  // namespace pluck
