/*
 * Builds registered scenes a step at a time and switches each on when it is whole. Load queues an
 * entry with a root under the world's; AdvanceLoads, once a frame, moves each unfinished entry on
 * by one step through Advance. The caller and the entry share one LoadOperation, so progress goes
 * out and leave to activate comes in through the same object.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace pluck {

Scenes& Scenes::Current() {
  return AppLocal<Scenes>();
}

void Scenes::Register(std::string name, std::vector<BuildStep> steps) {
  _definitions[std::move(name)] = std::move(steps);
}

std::shared_ptr<LoadOperation> Scenes::Load(std::string_view name, LoadSceneMode mode, bool allowActivation) {
  if (!_definitions.contains(name))
    throw std::out_of_range(fmt::format("There is no scene named '{}'", name));
  // Off before any step runs, so that what the steps add stays asleep until Advance switches the
  // root on.
  Node& root = World::Current().Root().AddChild(std::string(name)).SetActive(false);
  auto operation = std::make_shared<LoadOperation>(LoadOperation{.AllowActivation = allowActivation});
  _scenes.push_back(std::make_unique<Scene>(Scene{std::string(name), root, mode, 0, operation}));
  return operation;
}

void Scenes::Unload(std::string_view name) {
  for (const auto& scene : _scenes) {
    if (scene->Name == name && scene->Root) scene->Root->Destroy();
  }
}

bool Scenes::IsLoaded(std::string_view name) const {
  return std::ranges::any_of(_scenes, [&](const auto& scene) {
    return scene->Name == name && scene->Root && scene->Operation->IsDone;
  });
}

void Scenes::DontDestroyOnLoad(Node& node) {
  node.SetParent(World::Current().Root());
}

void Scenes::AdvanceLoads() {
  // An entry ends with its root, even in the middle of a load.
  std::erase_if(_scenes, [](const auto& scene) { return !scene->Root; });
  // A scene that comes alive may ask for another, whose turn comes next frame.
  for (std::size_t i = 0, count = _scenes.size(); i < count; ++i) {
    if (!_scenes[i]->Operation->IsDone) Advance(*_scenes[i]);
  }
}

void Scenes::Advance(Scene& scene) {
  const std::vector<BuildStep>& steps = _definitions.at(scene.Name);
  // The count rises before the step runs, so a step that throws is not tried again.
  if (scene.StepsDone < steps.size()) RunGuarded([&] { steps[scene.StepsDone++](*scene.Root); });
  if (scene.StepsDone < steps.size()) {
    // Three steps give 0.3 and 0.6; the third falls through to 0.9 and may activate in the same
    // frame.
    scene.Operation->Progress =
        kBuiltProgress * static_cast<float>(scene.StepsDone) / static_cast<float>(steps.size());
    return;
  }
  scene.Operation->Progress = kBuiltProgress;
  if (!scene.Operation->AllowActivation) return;

  if (scene.Mode == LoadSceneMode::Single) {
    // The new scene is not yet done, so it spares itself, and other unfinished loads too.
    for (const auto& other : _scenes) {
      if (other->Operation->IsDone) other->Root->Destroy();
    }
  }
  scene.Operation->Progress = 1;
  scene.Operation->IsDone = true;
  scene.Root->SetActive(true);
}

}  // namespace pluck
