/*
 * Draws batches of rounded cubes by instancing, with three quads for each cube instead of a
 * rounded mesh. Upload sends the instances of the whole list and has to come before Draw, which
 * draws a batch twice: first only the depth of boxes that fit inside the solid cubes, then the
 * colours. Both passes share a vertex shader, switched by uCores, and the second one's fragment
 * shader works out the rounding for each pixel.
 */
#include "platform/gles/cube_pass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/draw_list.h"

namespace pluck {
namespace {

using Attribute = GlVertexStream::Attribute;

// An eye outside a box sees at most one face per axis. The vertex shader takes the axis from
// gl_VertexID >> 2, so vertices 0 to 3 belong to x, 4 to 7 to y and 8 to 11 to z, and it picks the
// side towards the eye. Within a face, they go round the corners (-1, -1), (1, -1), (1, 1) and
// (-1, 1). If the eye is between the two planes of an axis, the four collapse into one point and
// cover nothing.
constexpr int kFacesShown = 3;
// Towards the lamp, as the camera sees it: above, to the left and in front.
constexpr Vec3 kLight{-0.36f, 0.76f, -0.54f};

// The order has to match locations 0 to 7 in the vertex shader. The entry at Page spans three
// floats, which the shader reads as the page, the picture's scale and the opacity.
constexpr std::array kAttributes{Attribute{offsetof(CubeInstance, AxisX), 3},
                                 Attribute{offsetof(CubeInstance, AxisY), 3},
                                 Attribute{offsetof(CubeInstance, AxisZ), 3},
                                 Attribute{offsetof(CubeInstance, Center), 3},
                                 Attribute{offsetof(CubeInstance, Uv), 4},
                                 Attribute{offsetof(CubeInstance, Page), 3},
                                 Attribute{offsetof(CubeInstance, Body), 4, Attribute::Type::Color},
                                 Attribute{offsetof(CubeInstance, Glow), 4, Attribute::Type::Color}};

// Points and directions are along the cube's own axes, from its centre, in the world's units.
constexpr const char* kVertexShader = R"(
const float kRounding = 0.2;  // Of half the shortest edge.

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uLight;
uniform float uPixelSize;
uniform bool uCores;
layout(location = 0) in vec3 aAxisX;
layout(location = 1) in vec3 aAxisY;
layout(location = 2) in vec3 aAxisZ;
layout(location = 3) in vec3 aCenter;
layout(location = 4) in vec4 aUv;
layout(location = 5) in vec3 aPagePictureAlpha;
layout(location = 6) in vec4 aBody;
layout(location = 7) in vec4 aGlow;
out vec4 vPointPixel;
out vec4 vUvPicture;
flat out vec4 vEyeRadius;
flat out vec4 vInnerPage;
flat out vec4 vLightAlpha;
flat out vec4 vBody;
flat out vec4 vGlow;
flat out float vPictureAlpha;

void main() {
  vec3 size = vec3(length(aAxisX), length(aAxisY), length(aAxisZ));
  mat3 axes = mat3(aAxisX / size.x, aAxisY / size.y, aAxisZ / size.z);
  vec3 eye = (uEye - aCenter) * axes;
  vec3 extent = size * 0.5;
  float radius = kRounding * min(extent.x, min(extent.y, extent.z));
  vec3 inner = extent - radius;
  if (uCores) {
    // The largest box inside the rounded one, less the pixels over which its outline fades.
    float pixel = uPixelSize * length(eye);
    bool solid = aBody.a * aPagePictureAlpha.z > 0.999;
    extent = solid ? max(inner + radius * 0.577 - pixel, 0.0) : vec3(0.0);
  }

  int face = gl_VertexID >> 2;
  vec2 corner = vec2(((gl_VertexID + 1) & 2) - 1, (gl_VertexID & 2) - 1);
  vec3 axis = vec3(equal(ivec3(face), ivec3(0, 1, 2)));
  float side = dot(eye, axis) < 0.0 ? -1.0 : 1.0;
  if (abs(dot(eye, axis)) <= dot(extent, axis)) corner = vec2(0.0);
  vec3 right = vec3(axis.y - axis.z * side, 0.0, axis.x * side);
  vec3 up = vec3(0.0, 1.0 - axis.y, axis.y * side);
  vec3 point = (axis * side + right * corner.x + up * corner.y) * extent;
  gl_Position = uViewProjection * vec4(aCenter + axes * point, 1.0);

  // From -1 to 1 across the picture.
  vec2 picture = aPagePictureAlpha.y > 0.0 ? corner / aPagePictureAlpha.y : vec2(2.0);
  vPointPixel = vec4(point, uPixelSize * gl_Position.w);
  vUvPicture = vec4(mix(aUv.xy, aUv.zw, picture * vec2(0.5, -0.5) + 0.5), picture);
  vEyeRadius = vec4(eye, radius);
  vInnerPage = vec4(inner, aPagePictureAlpha.x);
  vLightAlpha = vec4(uLight * axes, aPagePictureAlpha.z);
  vBody = aBody;
  vGlow = aGlow;
  // Seen edge on, a picture is only a stain. An overlay stays, or the ivory would show.
  float facing = side * dot(normalize(eye - axis * side * extent), axis);
  vPictureAlpha = max(smoothstep(0.1, 0.22, facing), 1.0 - aBody.a);
}
)";

// This pass needs only depth, which comes from the geometry. For half sizes of 1, 1 and 0.5 the
// radius is 0.1 and the inner box 0.9, 0.9 and 0.4, so the core is 0.9577, 0.9577 and 0.4577, less
// the pixel. A cube that isn't opaque gets a core of size 0 and leaves no depth here.
constexpr const char* kCoreShader = "void main() {}";

// A rounded cube is every point within the radius of an inner box.
constexpr const char* kSurfaceShader = R"(
const vec3 kShade = vec3(0.83, 0.78, 0.73);
const vec3 kLit = vec3(1.01, 1.025, 1.06);
const vec3 kSeam = vec3(0.74, 0.62, 0.48);
const float kSharpen = -0.6;

uniform sampler2DArray uAtlas;
in vec4 vPointPixel;
in vec4 vUvPicture;
flat in vec4 vEyeRadius;
flat in vec4 vInnerPage;
flat in vec4 vLightAlpha;
flat in vec4 vBody;
flat in vec4 vGlow;
flat in float vPictureAlpha;
out vec4 oColor;

// By how much a line misses a box: its distance from the nearest of the edges that make the box's outline.
// Each of x, y and z works on the edges along that axis.
float Miss(vec3 point, vec3 direction, vec3 box) {
  vec3 u = direction.yzx, v = direction.zxy;
  vec3 flatSquared = u * u + v * v + 1e-9;
  vec3 offset = point.zxy * u - point.yzx * v;
  vec3 beside = abs(offset) - box.yzx * abs(v) - box.zxy * abs(u);
  vec3 edgeU = -sign(offset * v) * box.yzx, edgeV = sign(offset * u) * box.zxy;
  vec3 perSquare = 1.0 / flatSquared;
  vec3 along = point + direction * ((edgeU - point.yzx) * u + (edgeV - point.zxy) * v) * perSquare;
  vec3 beyond = max(abs(along) - box, 0.0);
  vec3 squared = beside * beside * perSquare + beyond * beyond * flatSquared;
  return max(beside.x, max(beside.y, beside.z)) > 0.0 ? sqrt(min(squared.x, min(squared.y, squared.z))) : 0.0;
}

void main() {
  vec4 picture = texture(uAtlas, vec3(vUvPicture.xy, vInnerPage.w), kSharpen);
  picture *= step(max(abs(vUvPicture.z), abs(vUvPicture.w)), 1.001) * vPictureAlpha;
  vec4 color = picture + vBody * (1.0 - picture.a);

  vec3 point = vPointPixel.xyz, inner = vInnerPage.xyz, light = vLightAlpha.xyz;
  float radius = vEyeRadius.w;
  vec3 view = normalize(point - vEyeRadius.xyz);
  float miss = Miss(point, view, inner);
  float coverage = min((radius - miss) / vPointPixel.w, 1.0);
  if (coverage <= 0.0) discard;

  vec3 normal = normalize(point - clamp(point, -inner, inner));
  vec3 lean = abs(normal);
  float bevel = min((1.0 - max(lean.x, max(lean.y, lean.z))) * 4.0, 1.0);
  float gleam = max(dot(normal, normalize(light - view)), 0.0);
  color.rgb *= mix(kShade, kLit, smoothstep(-0.6, 0.8, dot(normal, light)));
  color.rgb = mix(color.rgb, color.aaa, (0.3 + 0.7 * gleam * gleam) * bevel * bevel);
  color.rgb *= mix(vec3(1.0), kSeam, smoothstep(0.25, 1.0, miss / radius));
  color.rgb = mix(color.rgb, vGlow.rgb * color.a, vGlow.a);
  oColor = color * (coverage * vLightAlpha.w);
}
)";

void DrawWith(const GlProgram& program, bool cores, const DrawBatch& batch) {
  const CubeView& view = batch.View;
  // The lamp is fixed to the camera, so its direction is turned into the world here; the vertex
  // shader then turns it to each cube's axes.
  const Vec3 light = view.Rotation * kLight;
  // Has to come before the uniforms, since glUniform calls set those of the program in use.
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.ViewProjection));
  glUniform3fv(program.Uniform("uEye"), 1, glm::value_ptr(view.Eye));
  glUniform3fv(program.Uniform("uLight"), 1, glm::value_ptr(light));
  glUniform1f(program.Uniform("uPixelSize"), view.PixelSize);
  glUniform1i(program.Uniform("uCores"), cores ? 1 : 0);
  // Each cube takes 18 indices, two triangles for each of three faces. The null pointer means
  // offset 0 in the bound index buffer.
  glDrawElementsInstanced(GL_TRIANGLES, kFacesShown * 6, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.Count));
}

}  // namespace

CubePass::CubePass()
    : _cores(kVertexShader, kCoreShader),
      _surfaces(kVertexShader, kSurfaceShader),
      _instances(kAttributes, sizeof(CubeInstance), GlVertexStream::Step::PerInstance) {
  // Three quads are enough for any number of cubes, as each instance goes through the same
  // indices.
  _instances.ReserveQuads(kFacesShown);
}

void CubePass::Upload(const DrawList& list) const {
  _instances.Upload(std::as_bytes(std::span(list.Cubes)));
}

int CubePass::Draw(const DrawBatch& batch) const {
  glEnable(GL_DEPTH_TEST);
  // The surface shader multiplies its colour by coverage and opacity, so the blend function in
  // force has to expect premultiplied colour.
  glEnable(GL_BLEND);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  if (batch.ClearsDepth) {
    // glClear keeps to the scissor box and the depth mask, so the test is off for a clear of the
    // whole buffer, and the mask was switched on above. The test is on afterwards, whatever it was
    // before.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
  }
  // The draw call of GLES 3.0 takes no first instance, so the batch's start is chosen when
  // binding.
  _instances.Bind(batch.First);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  DrawWith(_cores, true, batch);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The boxes are now full size, so a cube's surface lies in front of its own core. A pixel is
  // discarded where its line of sight passes the inner box by the radius or more, and fades just
  // before that: with a radius of 0.1, a miss of 0.095 and a pixel size of 0.01, coverage is 0.5.
  DrawWith(_surfaces, false, batch);
  // One for each DrawWith, whatever the number of cubes.
  return 2;
}

}  // namespace pluck
