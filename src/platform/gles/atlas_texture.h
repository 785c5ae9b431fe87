// The game's one texture: an array of the sprites' pages, and then the glyphs' page.
#pragma once

#include <cstddef>

#include "platform/gles/gl_object.h"

namespace pluck {

class Assets;
class GlyphAtlas;

class AtlasTexture {
 public:
  // Blending between mip levels is free on a GPU, and doubles a software renderer's work.
  AtlasTexture(const Assets& assets, bool blendLevels);

  // Also takes in the glyphs that were made since the last time.
  void Bind();

 private:
  const GlyphAtlas& _glyphs;
  int _glyphPage;
  int _glyphGeneration = 0;
  std::size_t _copiedPatches = 0;
  GlObject _texture{GlObject::Kind::Texture};
};

}  // namespace pluck
