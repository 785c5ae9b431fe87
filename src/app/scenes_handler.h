// The names of the scenes, and the ways from one to another.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/scenes.h"
#include "engine/task/task.h"

namespace pluck {

// The launch needs only StartScene and Game. The flows are for a game laid out with a Context and a Lobby.
class ScenesHandler : public Component {
 public:
  enum class Scenes { StartScene, Context, Lobby, Game };
  using Operation = std::shared_ptr<LoadOperation>;
  using Callback = std::function<void()>;

  static void Register(Scenes scene, std::vector<pluck::Scenes::BuildStep> steps);
  static Operation Load(Scenes scene, bool allowActivation, LoadSceneMode mode);
  static void Unload(Scenes scene);
  static bool IsLoaded(Scenes scene);
  // The load of Game that PreloadGame began.
  static Operation& StoryLoadOperation();

  static Task<> SwitchScenes(Scenes fromScene, Scenes toScene, Callback onFinish = {});
  static Task<> LoadFirstScenes(std::function<bool()> flagContinueAfterContext);
  // Builds Game and holds its activation back until ShowGame.
  static Task<> PreloadGame();
  static Task<> ShowGame(Callback onFinish = {});
  static Task<> FromLobbyToGame(Callback onFinish = {});
  static Task<> FromGameToLobby(Callback onFinish = {});

 private:
  void OnCreate() override;
};

}  // namespace pluck
