// The row of boosters from which the player chooses for the next start of a level.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace Vaskel {

class BoosterButton;
class GameEffectSO;

class SOPBoostersDisplay : public Component {
 public:
  static constexpr float kHeight = 360;

  // Begins a new choice, with nothing chosen.
  void Setup();
  // Forgets the buttons, which stay in sight while their popup fades.
  void Clear() { _boosterButtons.clear(); }

  // Null while it has none.
  BoosterButton* GetButton(const GameEffectSO& booster) const;

 protected:
  void OnBuild() override;

 private:
  Node* _itemsHolder = nullptr;
  std::vector<BoosterButton*> _boosterButtons;
};

}  // namespace Vaskel
