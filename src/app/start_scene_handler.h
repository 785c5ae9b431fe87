// The start scene: the logo and a loading bar, under which the game scene is loaded.
#pragma once

#include <vector>

#include "engine/scene/scenes.h"
#include "engine/task/task.h"

namespace Vaskel::kit {
class BarWidget;
}

namespace pluck {

class CanvasGroup;

class StartSceneHandler : public Component {
 private:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override { LoadGame(); }
  Task<> LoadGame();

  Node* _sliderHolder = nullptr;
  Vaskel::kit::BarWidget* _loadingSlider = nullptr;
  CanvasGroup* _fadeCanvas = nullptr;
};

std::vector<Scenes::BuildStep> StartSceneSteps();

}  // namespace pluck
