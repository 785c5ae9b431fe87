// The row of power-up buttons under the tray.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace Vaskel {

class GameEffectButton;
class GameEffectSO;

// Every level's start makes its buttons anew.
class PowerUpsTablet : public Component {
 public:
  void Setup(const std::vector<GameEffectSO*>& effects);
  void Clear();
  // Throws std::out_of_range for an effect that has no button now.
  GameEffectButton& GetPowerUpButton(const GameEffectSO& effect) const;
  void HideAnimated();
  // Each button, with its count or its "+".
  std::vector<Handle<const Node>> Buttons() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStartingResetBegin();

  std::vector<GameEffectButton*> _boostersButtons;
};

}  // namespace Vaskel
