// The game's one texture: an array of pages, kept as TexturePages describes them.
#pragma once

#include <cstddef>

#include "platform/gles/gl_object.h"

namespace pluck {

class TexturePages;

class AtlasTexture {
 public:
  // Blending between mip levels is free on a GPU, and doubles a software renderer's work.
  AtlasTexture(const TexturePages& pages, bool blendLevels);

  // Also takes in the sprites and glyphs that were placed since the last time.
  void Bind();

 private:
  const TexturePages& _pages;
  int _generation = 0;
  std::size_t _copiedPatches = 0;
  GlObject _texture{GlObject::Kind::Texture};
};

}  // namespace pluck
