// Tells the player, in the game's own look, while what they do is not being saved.
#pragma once

#include "engine/scene/component.h"

namespace pluck {

// A band under the top bar that leaves every touch to the game below, shown from a commit that failed until
// one succeeds.
class SaveFailureNotice : public Component {
 public:
  // On an overlay of its own, above the game and below the device's sheets. The world's root outlasts the
  // scenes.
  static void AddTo(Node& root);

 protected:
  void OnBuild() override;
  void OnCreate() override;

 private:
  void Follow();

  Node* _band = nullptr;
};

}  // namespace pluck
