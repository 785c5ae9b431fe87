/*
 * Creates OpenGL objects in constructors and deletes them in destructors, so a context must be
 * current for both. A program is compiled and linked in one go, and a refusal becomes an exception
 * that carries the driver's remarks. A vertex stream joins a vertex array, a data buffer and an
 * index buffer: data is uploaded, indices are reserved if quads are to be drawn, and Bind then
 * aims the attributes at what the next draw reads.
 */
#include "platform/gles/gl_object.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "platform/gles/graphics_error.h"

namespace pluck {
namespace {

// Attach puts this before each source, because the version must be the first thing in a shader.
// GLSL ES gives fragment shaders no default precision for floats or array samplers, so the other
// two lines are needed as well.
constexpr const char* kPreamble = R"(#version 300 es
precision highp float;
precision highp sampler2DArray;
)";

// Line breaks become spaces to keep GraphicsError's message on one line. A log is cut off after
// 511 characters, which leaves room for the closing zero.
std::string InfoLog(GLuint id, decltype(&glGetShaderInfoLog) read) {
  std::array<char, 512> log{};
  read(id, log.size(), nullptr, log.data());
  std::ranges::replace(log, '\n', ' ');
  return log.data();
}

// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const std::array parts{kPreamble, source};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  std::string remarks = InfoLog(shader, glGetShaderInfoLog);
  glDeleteShader(shader);
  return remarks;
}

}  // namespace

GlObject::GlObject(Kind kind) : _kind(kind) {
  switch (_kind) {
    case Kind::Buffer: glGenBuffers(1, &_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
    case Kind::Texture: glGenTextures(1, &_id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
  }
}

GlObject::~GlObject() {
  switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
    case Kind::Texture: glDeleteTextures(1, &_id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
  }
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : _id(glCreateProgram()) {
  std::string remarks = Attach(_id, GL_VERTEX_SHADER, vertexSource);
  remarks += Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
  // A shader that didn't compile makes the link fail too, so checking the link status covers both.
  glLinkProgram(_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  remarks += InfoLog(_id, glGetProgramInfoLog);
  // The destructor doesn't run when a constructor throws, so the program has to be deleted here.
  glDeleteProgram(_id);
  throw GraphicsError(fmt::format("The graphics driver refused a shader: {}", remarks));
}

GlProgram::~GlProgram() {
  glDeleteProgram(_id);
}

void GlProgram::Use() const {
  glUseProgram(_id);
}

int GlProgram::Uniform(const char* name) const {
  return glGetUniformLocation(_id, name);
}

GlVertexStream::GlVertexStream(std::span<const Attribute> attributes, std::size_t stride, Step step)
    : _attributes(attributes), _stride(stride) {
  glBindVertexArray(_array.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
  for (GLuint location = 0; location < _attributes.size(); ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, step == Step::PerInstance ? 1 : 0);
  }
}

void GlVertexStream::Upload(std::span<const std::byte> data) const {
  glBindBuffer(GL_ARRAY_BUFFER, _data.Id());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(data), data.data(), GL_STREAM_DRAW);
}

void GlVertexStream::ReserveQuads(std::size_t count) {
  if (count <= _quadCapacity) return;
  // Rounding up to a power of two makes rebuilds rare while counts creep up: 5 quads reserve 8,
  // which is 48 indices, and the second quad's are 4, 5, 6, 4, 6, 7.
  _quadCapacity = std::bit_ceil(count);
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < _quadCapacity * 4; first += 4)
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  // The index buffer's binding is part of the vertex array, so this is what directs the next call
  // at _indices.
  glBindVertexArray(_array.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
               GL_STATIC_DRAW);
}

void GlVertexStream::Bind(std::size_t first) const {
  glBindVertexArray(_array.Id());
  glBindBuffer(GL_ARRAY_BUFFER, _data.Id());
  for (GLuint location = 0; location < _attributes.size(); ++location) {
    const Attribute& attribute = _attributes[location];
    const bool color = attribute.Holds == Attribute::Type::Color;
    // The start goes into the pointer itself: with a stride of 32, `first` 4 and an offset of 16,
    // reading begins at byte 144. The pointer refers to whichever array buffer is bound now, hence
    // the binding of _data above. Colour bytes are normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, attribute.Count, color ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          color ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(_stride),
                          std::bit_cast<const void*>(first * _stride + attribute.Offset));
  }
}

}  // namespace pluck
