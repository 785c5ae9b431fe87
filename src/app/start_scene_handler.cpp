/*
 * Drives the start scene from an empty bar to the running game. LoadGame starts the bridge, shows
 * the bar, copies the load's progress into it frame by frame, then fades the canvas out. It relies
 * on the pointers that OnBuild sets.
 */
#include "app/start_scene_handler.h"

#include "app/scenes_handler.h"
#include "core/bridge/vaskel_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/kit/readouts.h"

namespace pluck {
namespace {

constexpr Seconds kTimeBeforeBridge = 100ms;
constexpr Seconds kEmptyBarTime = 400ms;
constexpr Seconds kFullBarTime = 400ms;
constexpr Seconds kFadeTime = 0.65s;

}  // namespace

void StartSceneHandler::OnCreate() {
  _sliderHolder->SetActive(false);
  _loadingSlider->SetValue(0);
}

// The game comes alive under this canvas and may stop its own time there, so these waits are unscaled.
Task<> StartSceneHandler::LoadGame() {
  co_await DelayUnscaled(kTimeBeforeBridge);
  Vaskel::VaskelManagerInitializer::Init();
  _sliderHolder->SetActive(true);
  co_await DelayUnscaled(kEmptyBarTime);

  const auto load = ScenesHandler::Load(ScenesHandler::Scenes::Game, true, LoadSceneMode::Additive);
  // The test comes last, so at least one frame passes even if the load is done at once.
  do {
    _loadingSlider->SetValue(load->Progress);
    co_await NextFrame();
  } while (!load->IsDone);
  // The loop can end without having shown the final progress.
  _loadingSlider->SetValue(1);
  co_await DelayUnscaled(kFullBarTime);

  // StartScene is unloaded only on completion, since it owns the canvas being faded.
  TweenAlpha(*_fadeCanvas, 0, kFadeTime).SetUnscaled().OnComplete([] {
    ScenesHandler::Unload(ScenesHandler::Scenes::StartScene);
  });
}

std::vector<Scenes::BuildStep> StartSceneSteps() {
  return {[](Node& root) { root.Add<StartSceneHandler>(); }};
}

}  // namespace pluck
