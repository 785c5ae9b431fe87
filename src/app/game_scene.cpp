#include "app/game_scene.h"

#include "app/board_scene.h"
#include "app/game_screens.h"
#include "app/level_flow_scene.h"
#include "core/audio/sound_manager.h"
#include "core/config/game_configuration.h"
#include "core/flow/game_manager.h"
#include "core/saved/player_data.h"
#include "core/state/state_machine.h"
#include "devconsole/dev_console.h"
#include "economy/shop/store_manager.h"
#include "leagues/ladder/league_controller.h"
#include "leagues/ladder/player_identity.h"
#include "onboarding/lesson_overlay.h"
#include "onboarding/onboarding_manager.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "ui/layers.h"
#include "ui/screens/ui_camera.h"

namespace pluck {
namespace {

using namespace Vaskel;

void AddServices(Node& root, GameConfiguration& config) {
  Node& services = root.AddChild("Services");
  services.Add<StateMachine>();
  services.Add<GameManager>(config);
  services.Add<PlayerData>(config);
  services.Add<StoreManager>();
  services.AddChild("Sound").Add<SoundManager>(*config.Sounds);
  services.Add<PlayerIdentity>(config.LeagueConfig->Identities);
  services.Add<LeagueController>(*config.LeagueConfig);
}

void AddTutorial(Node& root) {
  Camera& boardCamera = *root.Find("GameCamera")->GetComponent<Camera>();
  auto& camera = *root.GetComponentInChildren<UICamera>();
  Node& canvas = camera.AddCanvas("Tutorial", Layers::kTutorial);
  canvas.AddChild<TooltipManager>("TooltipManager", Fill(), boardCamera);
  auto& overlay = canvas.Add<LessonOverlay>();
  camera.AddCanvas("Lessons", Layers::kLessons).AddChild<OnboardingManager>("Onboarding", Fill(), overlay);
}

void AddConsole(Node& root) {
  root.GetComponentInChildren<UICamera>()
      ->AddCanvas("Console", Layers::kConsole)
      .AddChild<DevConsole>("DevConsole", Fill());
}

}  // namespace

// One step: the whole scene takes about 3 ms to build, while a frame of the start scene can take 30 ms to
// draw on a software renderer, and each step beyond the first would add one such frame to the launch.
std::vector<Scenes::BuildStep> GameSceneSteps(GameConfiguration& config) {
  return {
      [&config](Node& root) {
        AddServices(root, config);
        BuildBoard(root);
        AddInterface(root);
        AddTutorial(root);
        AddLevelFlow(root);
        AddConsole(root);
      },
  };
}

}  // namespace pluck
