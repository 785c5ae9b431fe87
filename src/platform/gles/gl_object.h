// Owners of OpenGL's objects. All of them must go before their context does.
#pragma once

#include <cstddef>
#include <span>

namespace pluck {

class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer };

  explicit GlObject(Kind kind);
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject();

  unsigned Id() const { return _id; }

 private:
  Kind _kind;
  unsigned _id = 0;
};

class GlProgram {
 public:
  // The sources go without a version line. Throws GraphicsError.
  GlProgram(const char* vertexSource, const char* fragmentSource);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const;
  int Uniform(const char* name) const;

 private:
  unsigned _id;
};

// A buffer of vertices or instances that is filled anew for each frame, and how a shader reads it.
class GlVertexStream {
 public:
  struct Attribute {
    enum class Type { Floats, Color };

    std::size_t Offset;
    int Count;
    Type Holds = Type::Floats;
  };
  enum class Step { PerVertex, PerInstance };

  // The attributes, which outlive the stream, take the shader's locations in their order.
  GlVertexStream(std::span<const Attribute> attributes, std::size_t stride, Step step);

  void Upload(std::span<const std::byte> data) const;
  // Makes indices for that many quads, each of four vertices in order round it.
  void ReserveQuads(std::size_t count);
  // Element `first` of the buffer becomes element 0 of the next draw.
  void Bind(std::size_t first) const;

 private:
  std::span<const Attribute> _attributes;
  std::size_t _stride;
  std::size_t _quadCapacity = 0;
  GlObject _array{GlObject::Kind::VertexArray};
  GlObject _data{GlObject::Kind::Buffer};
  GlObject _indices{GlObject::Kind::Buffer};
};

}  // namespace pluck
