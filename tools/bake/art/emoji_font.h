// Draws pictures from the colour emoji font.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "image.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace pluck::art {

class EmojiFont {
 public:
  explicit EmojiFont(const std::filesystem::path& file);

  // One emoji, which may be a sequence such as a flag, at the font's own size. Throws if the font lacks it.
  Image Draw(const std::string& emoji);

 private:
  std::shared_ptr<FT_LibraryRec_> _library;
  FT_FaceRec_* _face = nullptr;  // Owned by the library.
};

}  // namespace pluck::art
