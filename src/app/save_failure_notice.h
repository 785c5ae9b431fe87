// Tells the player, in the game's own look, while what they do is not being saved.
#pragma once

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace pluck {

// Leaves every touch to the game below. When saving starts to fail, a card under the top bar says so in full
// for a few seconds; from then on, until a commit succeeds, a slim pill at the very top of the screen keeps
// saying it, over no title or row of the screens below.
class SaveFailureNotice : public Component {
 public:
  // How long the card shows before it gives way to the pill.
  static constexpr Seconds kCardTime = 5s;

  // On an overlay of its own, above the game and below the device's sheets. The world's root outlasts the
  // scenes.
  static void AddTo(Node& root);

 protected:
  void OnBuild() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Follow();
  void Show();

  Node* _card = nullptr;
  Node* _pill = nullptr;
  Seconds _shown{};
};

}  // namespace pluck
