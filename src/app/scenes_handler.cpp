/*
 * Moves the program between scenes by turning each enumerator into a scene name and passing it to
 * the current scene registry. The flows are coroutines built on LoadAdditively, so a new scene
 * joins those already loaded and the old one has to be unloaded by hand. PreloadGame leaves its
 * operation in app-local storage, where ShowGame picks it up, so PreloadGame has to run first.
 */
#include "app/scenes_handler.h"

#include <array>
#include <stdexcept>

#include "engine/base/app_local.h"

namespace pluck {
namespace {

// PreloadGame waits for this progress and not for IsDone, because activation is held back until
// ShowGame allows it.
constexpr float kPreloadedProgress = 0.89f;

struct Preload {
  ScenesHandler::Operation Game;
};

// The names stand in the order of the enumerators, so Lobby, with value 2, gives the third one. A
// value past the end makes at() throw.
std::string NameOf(ScenesHandler::Scenes scene) {
  constexpr std::array kNames = {"StartScene", "Context", "Lobby", "Game"};
  return kNames.at(static_cast<std::size_t>(scene));
}

Wait UntilDone(const ScenesHandler::Operation& operation) {
  // Captured by value, so the wait shares ownership of the operation it polls.
  return WaitUntil([operation] { return operation->IsDone; });
}

Wait LoadAdditively(ScenesHandler::Scenes scene) {
  return UntilDone(ScenesHandler::Load(scene, true, LoadSceneMode::Additive));
}

}  // namespace

void ScenesHandler::OnCreate() {
  pluck::Scenes::DontDestroyOnLoad(GetNode());
}

void ScenesHandler::Register(Scenes scene, std::vector<pluck::Scenes::BuildStep> steps) {
  pluck::Scenes::Current().Register(NameOf(scene), std::move(steps));
}

ScenesHandler::Operation ScenesHandler::Load(Scenes scene, bool allowActivation, LoadSceneMode mode) {
  return pluck::Scenes::Current().Load(NameOf(scene), mode, allowActivation);
}

void ScenesHandler::Unload(Scenes scene) {
  pluck::Scenes::Current().Unload(NameOf(scene));
}

bool ScenesHandler::IsLoaded(Scenes scene) {
  return pluck::Scenes::Current().IsLoaded(NameOf(scene));
}

ScenesHandler::Operation& ScenesHandler::StoryLoadOperation() {
  return AppLocal<Preload>().Game;
}

Task<> ScenesHandler::SwitchScenes(Scenes fromScene, Scenes toScene, Callback onFinish) {
  // Here the old scene goes before the new one begins to load, the reverse of FromGameToLobby.
  Unload(fromScene);
  co_await LoadAdditively(toScene);
  if (onFinish) onFinish();
}

Task<> ScenesHandler::LoadFirstScenes(std::function<bool()> flagContinueAfterContext) {
  co_await LoadAdditively(Scenes::Context);
  co_await WaitUntil(std::move(flagContinueAfterContext));
  co_await LoadAdditively(Scenes::Lobby);
  Unload(Scenes::StartScene);
  // Not awaited, so this flow finishes without waiting for Game to be built.
  PreloadGame();
}

Task<> ScenesHandler::PreloadGame() {
  const Operation operation = Load(Scenes::Game, false, LoadSceneMode::Additive);
  // Stored before the wait, so that ShowGame can take over a load that is still short of
  // kPreloadedProgress.
  StoryLoadOperation() = operation;
  co_await WaitUntil([operation] { return operation->Progress >= kPreloadedProgress; });
}

Task<> ScenesHandler::ShowGame(Callback onFinish) {
  const Operation operation = StoryLoadOperation();
  if (!operation) throw std::logic_error("ShowGame was called before PreloadGame");
  operation->AllowActivation = true;
  co_await UntilDone(operation);
  // Lobby stays until Game is done, so there is no moment without either.
  Unload(Scenes::Lobby);
  if (onFinish) onFinish();
}

Task<> ScenesHandler::FromLobbyToGame(Callback onFinish) {
  return SwitchScenes(Scenes::Lobby, Scenes::Game, std::move(onFinish));
}

Task<> ScenesHandler::FromGameToLobby(Callback onFinish) {
  co_await LoadAdditively(Scenes::Lobby);
  // The old Game has to go before PreloadGame starts the next one, whose operation replaces the
  // stored one.
  Unload(Scenes::Game);
  PreloadGame();
  if (onFinish) onFinish();
}

}  // namespace pluck
