// The level's title and, in a level of several stages, a row of bullets that shows how far the player is.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace pluck {
class Label;
}

namespace Vaskel {

namespace kit {
class BarWidget;
}

class LevelSectionVisual : public Component {
 public:
  // The current one pulses.
  void ShowBullet(bool current);
  void HideBullet();

 private:
  void OnBuild() override;

  Node* _bullet = nullptr;
  Node* _bulletActive = nullptr;
  Tween _seq;
};

class LevelNumberProgress : public Component {
 public:
  void UpdateVisuals();
  void UpdateVisuals(int current, int total);

  // For trying the look: from 0 up, that stage is shown on the next frame.
  int debugShow = -1;
  int debugShowTotal = 3;

 private:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Node* _titles = nullptr;
  Label* _levelTitle = nullptr;
  Label* _levelTitleDailyPuzzles = nullptr;
  Node* _holder = nullptr;
  kit::BarWidget* _slider = nullptr;
  std::vector<LevelSectionVisual*> _levelSections;
};

}  // namespace Vaskel
