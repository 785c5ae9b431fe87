// The three tabs at the foot of the home screens: shop, home and league.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Vaskel {

class IconToggleTab;

// A service. It lives among the screens, in front of the tab views and behind whatever opens over them.
class BottomNavigationMenu : public Component {
 public:
  // What it covers of a view's foot, the raised tab included.
  static constexpr float kHeight = 214;

  void ShowAnimated();
  void HideAnimated();

  // A tab was tapped: its view opens.
  void OnShopToggleOn();
  void OnHomeToggleOn();
  void OnLeagueToggleOn();

  // A view was opened by other means: its tab follows.
  void OnShopTriggerNavigationOn() { Follow(Tab::Shop, *_shopToggle); }
  void OnHomeTriggerNavigationOn() { Follow(Tab::Home, *_homeToggle); }
  void OnLeagueTriggerNavigationOn() { Follow(Tab::League, *_leagueToggle); }

  IconToggleTab& LeagueTab() const { return *_leagueToggle; }

 protected:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;

 private:
  enum class Tab { None = -1, Shop = 0, Home = 1, League = 2 };

  void OnLayout() override;
  // False when that tab was the last one already.
  bool Choose(Tab tab);
  void Follow(Tab tab, IconToggleTab& toggle);

  Node* _holder = nullptr;
  IconToggleTab* _shopToggle = nullptr;
  IconToggleTab* _homeToggle = nullptr;
  IconToggleTab* _leagueToggle = nullptr;
  Tab _cachedLastToggleOn = Tab::None;
  Tween _slide;
};

}  // namespace Vaskel
