// A sprite in a rectangle. It doesn't stop a finger; a TouchArea does.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace pluck {

class Image : public Graphic {
 public:
  // How a sprite without nine-slice borders meets a rectangle of another shape.
  enum class Fit { Inside, Stretch, Cover };
  enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

  explicit Image(const Sprite* sprite = nullptr) : _sprite(sprite) {}
  explicit Image(std::string_view spriteName) : _sprite(&GetSprite(spriteName)) {}

  // Without a sprite nothing is drawn.
  const Sprite* CurrentSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }
  void SetSprite(std::string_view name) { _sprite = &GetSprite(name); }

  Fit Fitting = Fit::Inside;
  // Scales the nine-slice borders. They also shrink by themselves where they wouldn't fit.
  float SliceScale = 1;
  // The part that is drawn, from 0 to 1.
  float FillAmount = 1;
  FillMethod Filling = FillMethod::FromLeft;
  // 0 is grey.
  float Saturation = 1;
  // Adds light instead of covering.
  bool Additive = false;
  // The sprite is drawn once more beneath itself, in this colour and that many units lower.
  Color Shadow = kClear;
  float ShadowDrop = 0;

 private:
  void OnDraw(Painter& painter) const override;

  const Sprite* _sprite;
};

}  // namespace pluck
