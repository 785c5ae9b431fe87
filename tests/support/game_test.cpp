/*
 * Brings the game scene up on a fresh engine and steps it frame by frame. Launch goes through
 * RestartWithConfig, loads the scene and waits for a first state; Enter asks for a later one. Both
 * wait in RunUntil, which runs the frames.
 */
#include "support/game_test.h"

#include "app/content_loader.h"
#include "app/game_scene.h"
#include "core/bridge/vaskel_manager.h"
#include "onboarding/lesson_list.h"

namespace Vaskel {

GameTest::GameTest(Lessons lessons) {
  if (lessons == Lessons::Due) return;
  for (const std::string& key : LessonList().Keys()) _ports.Settings.Set(key, 1);
}

// The engine goes before the configuration that its scene refers to.
GameTest::~GameTest() {
  _engine.reset();
}

void GameTest::RestartWithConfig() {
  // Comes first, since the old scene refers to the configuration that the next line replaces.
  Restart();
  _config = LoadGameConfiguration(ShippedAssets());
  if (_adjustConfig) _adjustConfig(*_config);
  VaskelManagerInitializer::Init();
  VaskelManager::SetRemoteConfigJson(_remoteConfig);
}

void GameTest::Launch() {
  RestartWithConfig();
  Scenes::Current().Register("Game", GameSceneSteps(*_config));
  const auto load = Scenes::Current().Load("Game", LoadSceneMode::Additive);
  ASSERT_TRUE(RunUntil([&] { return load->IsDone; }));

  const Object listener;
  bool begun = false;
  // Whichever of the two begins first ends the wait.
  for (GameStateEventSO* first : {&States().Menu, &States().StartingReset}) {
    first->SubscribeBegin(&listener, [&] { begun = true; });
  }
  ASSERT_TRUE(RunUntil([&] { return begun; })) << "The game entered no state";
}

void GameTest::Relaunch() {
  _engine->Quit();
  Launch();
}

bool GameTest::RunUntil(const std::function<bool()>& done, Seconds patience) {
  // The condition is asked before the patience is checked, so one that comes true in the last
  // frame still counts.
  for (; !done(); patience -= kFrame) {
    if (patience <= 0s) return false;
    RunFrames(1);
  }
  return true;
}

void GameTest::Enter(GameStateEventSO& state, bool flag) {
  const Task<> transition = States().GoToState(state, flag);
  ASSERT_TRUE(RunUntil([&] { return !transition.IsRunning(); })) << state.Name() << " never began";
}

}  // namespace Vaskel
