/*
 * Plays a draw list into whatever framebuffer is bound when Draw is called. If multisampling is
 * on, the batches go into a multisampled target first and are then resolved into that framebuffer;
 * otherwise they go there directly. Both passes upload their data once per frame, and the batches
 * are then drawn in list order, each within its own clip rectangle. ReadPixels and DrawCalls
 * report on the last Draw through the shared State.
 */
#include "platform/gles/gles_renderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/content/assets.h"
#include "engine/render/draw_list.h"
#include "platform/gles/atlas_texture.h"
#include "platform/gles/cube_pass.h"
#include "platform/gles/quad_pass.h"
#include "platform/gles/render_target.h"

namespace pluck {
namespace {

constexpr int kSamples = 4;
constexpr std::array<std::string_view, 4> kSoftwareRenderers{"llvmpipe", "softpipe", "SwiftShader",
                                                             "Software"};

std::string_view Describe(GLenum what) {
  const auto* text = reinterpret_cast<const char*>(glGetString(what));
  // A string_view can't be made from null, which glGetString returns on an error.
  return text ? text : "nothing";
}

GLint Query(GLenum what) {
  GLint value = 0;
  glGetIntegerv(what, &value);
  return value;
}

bool IsSoftware() {
  return std::ranges::any_of(kSoftwareRenderers, [](std::string_view name) {
    return Describe(GL_RENDERER).find(name) != std::string_view::npos;
  });
}

}  // namespace

struct GlesRenderer::State {
  AtlasTexture Atlas;
  bool Multisamples;
  QuadPass Quads;
  CubePass Cubes;
  std::optional<RenderTarget> Samples;
  Vec2Int Size;
  int DrawCalls = 0;

  // A driver may refuse the samples or their copy into this window. The picture is good without them.
  void PrepareSamples(GLuint destination) {
    if (Samples && Samples->Size() == Size) return;
    // The alpha bits are read while the destination is still bound, since constructing the target
    // binds the new one. Resolving samples needs matching colour formats, so the target has alpha
    // only if the destination has.
    Samples.emplace(Size, RenderTarget::Format{.Samples = kSamples, .HasAlpha = Query(GL_ALPHA_BITS) > 0});
    // A trial copy, made before anything is drawn, to bring out an error now. It also leaves the
    // destination bound, so drawing can go straight there if the samples are dropped.
    Samples->CopyTo(destination);
    Multisamples = glGetError() == GL_NO_ERROR && Samples->IsComplete();
    // With Multisamples false, Draw doesn't call this again, so a refusal holds for the renderer's
    // lifetime.
    if (!Multisamples) Samples.reset();
  }

  void DrawBatches(const DrawList& list) {
    Atlas.Bind();
    Quads.Upload(list);
    Cubes.Upload(list);
    glViewport(0, 0, Size.x, Size.y);
    // This blending expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // Opaque quads at the front are taken to cover the screen, which saves the clear. It has to
    // precede the scissor test, which would confine it to a box.
    if (list.Batches.empty() || list.Batches.front().Draws != DrawBatch::Kind::OpaqueQuads) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawCalls = 0;
    glEnable(GL_SCISSOR_TEST);
    for (const DrawBatch& batch : list.Batches) {
      const Vec2Int size = batch.Clip.Max - batch.Clip.Min;
      glScissor(batch.Clip.Min.x, batch.Clip.Min.y, size.x, size.y);
      DrawCalls += batch.Draws == DrawBatch::Kind::Cubes ? Cubes.Draw(batch) : Quads.Draw(batch);
    }
    glDisable(GL_SCISSOR_TEST);
  }
};

GlesRenderer::GlesRenderer(const Assets& assets, Multisampling multisampling) {
  // Desktop OpenGL can report a major version of 3 or more as well, so the name is checked too.
  // This comes before State is made, because its members already create OpenGL objects.
  if (!Describe(GL_VERSION).starts_with("OpenGL ES") || Query(GL_MAJOR_VERSION) < 3)
    throw GraphicsError(
        fmt::format("OpenGL ES 3 is needed, but the graphics driver offers {}", Describe(GL_VERSION)));
  const bool gpu = !IsSoftware();
  // NOLINTNEXTLINE(modernize-make-unique): its members can't be moved.
  _state.reset(new State{.Atlas = AtlasTexture(assets.Textures, gpu),
                         .Multisamples = gpu || multisampling == Multisampling::Always});
}

GlesRenderer::~GlesRenderer() = default;

void GlesRenderer::Draw(const DrawList& list) {
  // Asked on each Draw, before PrepareSamples or Bind changes the binding, so the caller may
  // switch framebuffers between frames.
  const auto destination = static_cast<GLuint>(Query(GL_DRAW_FRAMEBUFFER_BINDING));
  _state->Size = list.ScreenSize;
  if (_state->Multisamples) _state->PrepareSamples(destination);
  if (_state->Samples) _state->Samples->Bind();
  _state->DrawBatches(list);
  if (_state->Samples) _state->Samples->CopyTo(destination);
}

int GlesRenderer::DrawCalls() const {
  return _state->DrawCalls;
}

void GlesRenderer::Finish() {
  glFinish();
}

// OpenGL returns rows from the bottom and a Screenshot holds them from the top, so rows are copied
// in reverse and alpha is dropped. For a 2x3 picture, 24 bytes are read; row 2 starts at byte 16
// and becomes the first 6 of the 18 bytes returned.
Screenshot GlesRenderer::ReadPixels() const {
  const Vec2Int size = _state->Size;
  const auto width = static_cast<std::size_t>(size.x);
  std::vector<std::uint8_t> rgba(width * size.y * 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

  Screenshot shot{size, std::vector<std::uint8_t>(width * size.y * 3)};
  std::uint8_t* to = shot.Rgb.data();
  for (int row = size.y - 1; row >= 0; --row) {
    const std::uint8_t* from = &rgba[row * width * 4];
    for (std::size_t x = 0; x < width; ++x) std::memcpy(to + x * 3, from + x * 4, 3);
    to += width * 3;
  }
  return shot;
}

}  // namespace pluck
