// Keeps the bottom menu's league tab shut, and says until when, while the leagues are locked.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class IconToggleTab;

// It goes on the tab's own node.
class LeaguesBottomMenuTab : public Component {
 public:
  void OnLeagueToggleOn();

 protected:
  void OnBuild() override;
  void OnStart() override;

 private:
  void Refresh();

  IconToggleTab* _tab = nullptr;
  // Covers the tab, and takes its taps.
  Node* _lockedVisuals = nullptr;
  Label* _unlockAt = nullptr;
};

}  // namespace Vaskel
