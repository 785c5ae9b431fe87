/*
 * Draws textured quads from one vertex buffer that holds the whole list. Upload must come before
 * the frame's Draw calls, as it fills that buffer and makes enough indices. Draw then picks the
 * shader, blending and depth state by the batch's kind, and sets each of these every time, so
 * batches don't depend on what was drawn before them.
 */
#include "platform/gles/quad_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"

namespace pluck {
namespace {

using Attribute = GlVertexStream::Attribute;

// The order gives the shader locations 0 to 3, so it must match the layout in kVertexShader. The
// stream keeps only a span of this array, which is static and so outlives it.
constexpr std::array kAttributes{Attribute{offsetof(QuadVertex, Position), 4},
                                 Attribute{offsetof(QuadVertex, Uv), 3},
                                 Attribute{offsetof(QuadVertex, Tint), 4, Attribute::Type::Color},
                                 Attribute{offsetof(QuadVertex, Filter), 4}};

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aFilter;
out vec2 vUv;
flat out float vPage;
flat out vec4 vTint;
flat out vec4 vFilter;

void main() {
  gl_Position = aPosition;
  vUv = aUv.xy;
  vPage = aUv.z;
  vTint = aTint;
  vFilter = aFilter;
}
)";

// vFilter scales the texel by x, adds y, fades it to grey as z goes from 1 to 0, and biases the
// mipmap level by w. So (1, 0, 1, 0) changes nothing, while z = 0 turns pure red into a grey of
// 0.3.
constexpr const char* kFilteringShader = R"(
uniform sampler2DArray uAtlas;
in vec2 vUv;
flat in float vPage;
flat in vec4 vTint;
flat in vec4 vFilter;
out vec4 oColor;

void main() {
  vec4 texel = clamp(texture(uAtlas, vec3(vUv, vPage), vFilter.w) * vFilter.x + vFilter.y, 0.0, 1.0);
  float grey = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
  oColor = vec4(mix(vec3(grey), texel.rgb, vFilter.z), texel.a) * vTint;
}
)";

// For the backdrop, which is most of a frame's pixels and is never shown smaller than it is.
constexpr const char* kPlainShader = R"(
uniform sampler2DArray uAtlas;
in vec2 vUv;
flat in float vPage;
flat in vec4 vTint;
out vec4 oColor;

void main() {
  oColor = textureLod(uAtlas, vec3(vUv, vPage), 0.0) * vTint;
}
)";

}  // namespace

// Neither program's uAtlas is set, and a sampler starts at 0, so both read texture unit 0.
QuadPass::QuadPass()
    : _filtering(kVertexShader, kFilteringShader),
      _plain(kVertexShader, kPlainShader),
      _vertices(kAttributes, sizeof(QuadVertex), GlVertexStream::Step::PerVertex) {}

void QuadPass::Upload(const DrawList& list) {
  _vertices.ReserveQuads(list.Quads.size());
  _vertices.Upload(std::as_bytes(std::span(list.Quads)));
}

int QuadPass::Draw(const DrawBatch& batch) const {
  const bool opaque = batch.Draws == DrawBatch::Kind::OpaqueQuads;
  const bool depthTested = batch.Draws == DrawBatch::Kind::DepthTestedQuads;
  (opaque ? _plain : _filtering).Use();
  (opaque ? glDisable : glEnable)(GL_BLEND);
  (depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
  // So that a picture may lie exactly on a cube's face.
  (depthTested ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the quad towards the eye; they take effect only while the offset is
  // enabled.
  glPolygonOffset(-1, -8);
  glDepthMask(GL_FALSE);
  // First and Count are in quads. For First 3 and Count 2, vertex 12 becomes vertex 0 and 12
  // indices are drawn, so the indices can be read from the start for any batch.
  _vertices.Bind(batch.First * 4);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Count * 6), GL_UNSIGNED_INT, nullptr);
  return 1;
}

}  // namespace pluck
