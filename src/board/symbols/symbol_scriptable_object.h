// A picture that cubes can show, in each of its skins, and what happens when three of it merge.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace pluck {
struct Sprite;
}  // namespace pluck

namespace Vaskel {

class CubeElement;

struct SkinMetadata {
  const Sprite* FaceImage = nullptr;
  int DebugIndex = 0;
};

// A look of its own, for a cube that should stand out from the ivory ones.
struct CubeContent {
  const Sprite* Face = nullptr;
  Color Body;
};

// Cubes match by a symbol's identity, so symbols are never copied.
class SymbolScriptableObject {
 public:
  SymbolScriptableObject() = default;
  SymbolScriptableObject(const SymbolScriptableObject&) = delete;
  SymbolScriptableObject& operator=(const SymbolScriptableObject&) = delete;
  virtual ~SymbolScriptableObject() = default;

  virtual void OnInit() {}
  // With the middle cube of the three.
  virtual void OnMerge(CubeElement& fromItem) const;

  int SkinCount() const { return static_cast<int>(FaceImageSkins.size()); }

  std::string Name;
  std::vector<SkinMetadata> FaceImageSkins;
  // Shown in place of any skin.
  std::optional<CubeContent> CustomContent;
};

}  // namespace Vaskel
