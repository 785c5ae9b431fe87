// A chest or a gift that opens, each time that it is enabled, and reports the moment at which its lid does.
#pragma once

#include <functional>
#include <string>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Image;
class ParticleSystem;
struct Sprite;
}  // namespace pluck

namespace Vaskel {

class ChestVisualProp : public Component {
 public:
  enum class Entrance {
    // It drops in and rattles first.
    Dramatic,
    AtOnce,
  };

  static constexpr Seconds kDramaticOpeningTime = 1.15s;

  // The names of its default sprites.
  ChestVisualProp(std::string closed, std::string open, Entrance entrance = Entrance::Dramatic)
      : _defaultClosed(std::move(closed)), _defaultOpen(std::move(open)), _entrance(entrance) {}

  // Null brings back the default.
  void SetPictures(const Sprite* closed, const Sprite* open);
  // Called by its animation.
  void OnChestOpened();

  std::function<void()> OnChestOpenTrigger;

 protected:
  void OnBuild() override;
  void OnEnable() override { ShowOpen(false); }

 private:
  void ShowOpen(bool isOpen);

  std::string _defaultClosed, _defaultOpen;
  Entrance _entrance;
  Image* _closedImage = nullptr;
  Image* _openImage = nullptr;
  Node* _light = nullptr;
  ParticleSystem* _burst = nullptr;
  ParticleSystem* _confetti = nullptr;
};

}  // namespace Vaskel
