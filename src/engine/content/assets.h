// The content that the engine itself reads. It never changes, so launches can share it.
#pragma once

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/localization/text_table.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture_pages.h"
#include "engine/text/font_library.h"

namespace pluck {

struct ContentFolders {
  // The JSON files.
  std::filesystem::path Content;
  // What the build made of the art, the scores and the fonts.
  std::filesystem::path Baked;
};

class Assets {
 public:
  // Throws ContentError.
  explicit Assets(const ContentFolders& folders)
      : Folders(folders),
        Texts(folders.Content),
        Sprites(folders.Baked),
        Audio(folders.Baked),
        Fonts(folders.Baked),
        Textures(Fonts) {}

  static const Assets& Current();

  const ContentFolders Folders;
  const TextTable Texts;
  const SpriteAtlas Sprites;
  const AudioCatalogue Audio;
  const FontLibrary Fonts;
  // A cache, which fills as things are drawn.
  mutable TexturePages Textures;
};

}  // namespace pluck
