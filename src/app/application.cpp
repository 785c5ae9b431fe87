#include "app/application.h"

#include "app/content_loader.h"
#include "app/game_scene.h"
#include "app/scenes_handler.h"
#include "app/start_scene_handler.h"
#include "core/config/game_configuration.h"

namespace pluck {

Application::Application(const Assets& assets)
    : _assets(assets), _configuration(LoadGameConfiguration(assets)) {}

Application::~Application() = default;

Engine& Application::Launch(const Ports& ports, Vec2Int screenSize) {
  Engine& engine = _engine.emplace(ports, _assets, screenSize);
  ScenesHandler::Register(ScenesHandler::Scenes::StartScene, StartSceneSteps());
  ScenesHandler::Register(ScenesHandler::Scenes::Game, GameSceneSteps(*_configuration));
  ScenesHandler::Load(ScenesHandler::Scenes::StartScene, true, LoadSceneMode::Single);
  return engine;
}

}  // namespace pluck
