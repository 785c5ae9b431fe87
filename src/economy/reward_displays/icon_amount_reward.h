// A reward tile: an icon with an amount, which can fly into its place.
#pragma once

#include <string_view>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Animation;
class Image;
class Label;
struct Sprite;
}  // namespace pluck

namespace Vaskel {

struct EconomyItemAmount;

// It sizes its parts by its node's height.
//
//   row.GetNode().AddChild<IconAmountReward>("Reward", kit::Sized(160, 160)).Set(reward);
class IconAmountReward : public Component {
 public:
  enum class Look {
    // The amount lies over the icon's lower edge.
    Bare,
    // The same on an ivory tile.
    OnTile,
    // The amount stands to the right of the icon, in a node about twice as wide as high.
    Beside,
  };

  explicit IconAmountReward(Look look = Look::Bare) : _look(look) {}

  // The part that moves and scales.
  Node& Holder() const { return *_holder; }

  // Without an icon, the one shown stays.
  void Set(std::string_view amount, const Sprite* icon = nullptr, bool showBackFx = false);
  void Set(int amount, std::string_view prefix, const Sprite* icon = nullptr, bool showBackFx = false);
  // As the item presents that amount.
  void Set(const EconomyItemAmount& reward, bool showBackFx = false);

  // `startPosition` is a world position.
  void PresentFrom(Vec3 startPosition);

 protected:
  void OnBuild() override;

 private:
  Look _look;
  Image* _icon = nullptr;
  Label* _amount = nullptr;
  Node* _holder = nullptr;
  Node* _backFx = nullptr;
  Animation* _landing = nullptr;
};

}  // namespace Vaskel
