/*
 * Draws all cubes in one instanced call. The corners come from the vertex's number alone, and the
 * buffer holds only each cube's axes and centre. Draw sets the blending, depth and culling that it
 * needs by itself.
 */
#include "support/plain_cubes.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

namespace pluck {
namespace {

using Attribute = GlVertexStream::Attribute;

constexpr int kFaces = 6;
// In the order of the shader's locations: a mat3 input takes one for each column, so the axes fill
// 0 to 2 and the centre is at 3.
constexpr std::array kAttributes{
    Attribute{offsetof(CubeInstance, AxisX), 3}, Attribute{offsetof(CubeInstance, AxisY), 3},
    Attribute{offsetof(CubeInstance, AxisZ), 3}, Attribute{offsetof(CubeInstance, Center), 3}};

// Four vertices make a face: vertex 9 is on face 2, the positive z one, with corner (1, -1), which
// gives the point (-1, 1, 1) before halving. Multiplying one corner direction by the side keeps
// all six faces wound alike, as culling needs.
constexpr const char* kVertexShader = R"(
uniform mat4 uViewProjection;
layout(location = 0) in mat3 aAxes;
layout(location = 3) in vec3 aCenter;
flat out float vShade;

void main() {
  int face = gl_VertexID >> 2;
  vec2 corner = vec2(((gl_VertexID + 1) & 2) - 1, (gl_VertexID & 2) - 1);
  vec3 axis = vec3(equal(ivec3(face % 3), ivec3(0, 1, 2)));
  float side = face < 3 ? 1.0 : -1.0;
  vec3 point = axis * side + axis.yzx * side * corner.x + axis.zxy * corner.y;
  gl_Position = uViewProjection * vec4(aCenter + aAxes * point * 0.5, 1.0);
  vShade = 0.75 + 0.25 * dot(normalize(aAxes * axis * side), vec3(-0.36, 0.76, -0.54));
}
)";

constexpr const char* kFragmentShader = R"(
flat in float vShade;
out vec4 oColor;

void main() {
  oColor = vec4(vec3(vShade), 1.0);
}
)";

}  // namespace

PlainCubes::PlainCubes()
    : _program(kVertexShader, kFragmentShader),
      _instances(kAttributes, sizeof(CubeInstance), GlVertexStream::Step::PerInstance) {
  _instances.ReserveQuads(kFaces);
}

void PlainCubes::Draw(std::span<const CubeInstance> cubes, const CubeView& view) const {
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Must come before the clear, which leaves the depth buffer alone while its mask is off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  _program.Use();
  glUniformMatrix4fv(_program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.ViewProjection));
  _instances.Upload(std::as_bytes(cubes));
  _instances.Bind(0);
  glDrawElementsInstanced(GL_TRIANGLES, kFaces * 6, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(cubes.size()));
  glDisable(GL_CULL_FACE);
}

}  // namespace pluck
