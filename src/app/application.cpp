#include "app/application.h"

#include "app/content_loader.h"
#include "app/game_scene.h"
#include "app/save_failure_notice.h"
#include "app/saved_key_list.h"
#include "app/scenes_handler.h"
#include "app/start_scene_handler.h"
#include "core/bridge/vaskel_manager.h"
#include "core/bridge/vaskel_remote_config.h"
#include "core/config/game_configuration.h"
#include "engine/scene/world.h"

namespace pluck {
namespace {

// Before the start scene, since the plug-in reports the user's id as soon as the bridge is up.
void LinkAbTestQueue(const std::string& address) {
  if (address.empty()) return;
  Vaskel::VaskelManager::LinkRemoteConfig(
      World::Current().Root().AddChild<Vaskel::VaskelRemoteConfig>("AbTestQueue", {}, address));
}

}  // namespace

Application::Application(const Assets& assets)
    : _assets(assets), _configuration(LoadGameConfiguration(assets)) {}

Application::~Application() = default;

Engine& Application::Launch(const Ports& ports, Vec2Int screenSize) {
  Engine& engine = _engine.emplace(ports, _assets, screenSize);
  // Before anything reads them, so that every key is told and mended in the same way.
  SetAsideValuesOfAnotherType(ports.Settings, *_configuration);
  LinkAbTestQueue(_configuration->Web.AbTestResultsAddress);
  SaveFailureNotice::AddTo(World::Current().Root());
  ScenesHandler::Register(ScenesHandler::Scenes::StartScene, StartSceneSteps());
  ScenesHandler::Register(ScenesHandler::Scenes::Game, GameSceneSteps(*_configuration));
  ScenesHandler::Load(ScenesHandler::Scenes::StartScene, true, LoadSceneMode::Single);
  return engine;
}

}  // namespace pluck
