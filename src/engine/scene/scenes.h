// Named scenes, loaded over several frames.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace pluck {

enum class LoadSceneMode { Single, Additive };

struct LoadOperation {
  // While this is off the scene is built but not activated, and Progress stays at Scenes::kBuiltProgress.
  bool AllowActivation = true;
  float Progress = 0;
  bool IsDone = false;
};

class Scenes {
 public:
  // Adds to the scene's root. A load runs one step each frame; nothing comes alive until all have run.
  using BuildStep = std::function<void(Node& root)>;
  static constexpr float kBuiltProgress = 0.9f;

  static Scenes& Current();

  void Register(std::string name, std::vector<BuildStep> steps);
  // Throws for a name that was never registered.
  std::shared_ptr<LoadOperation> Load(std::string_view name, LoadSceneMode mode, bool allowActivation = true);
  // The scene goes at the end of the frame.
  void Unload(std::string_view name);
  bool IsLoaded(std::string_view name) const;
  // Takes a node out of its scene, so that no load or unload destroys it.
  static void DontDestroyOnLoad(Node& node);

  // For the frame loop.
  void AdvanceLoads();

 private:
  struct Scene {
    std::string Name;
    Handle<Node> Root;
    LoadSceneMode Mode;
    std::size_t StepsDone = 0;
    std::shared_ptr<LoadOperation> Operation;
  };

  void Advance(Scene& scene);

  std::map<std::string, std::vector<BuildStep>, std::less<>> _definitions;
  std::vector<std::unique_ptr<Scene>> _scenes;
};

}  // namespace pluck
