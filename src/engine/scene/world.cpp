/*
 * Keeps the hooks of components in step with their switches and their nodes. Refresh compares the
 * state a component should have with the one it last had, and Enable lists it for its start and
 * its phases. The frame loop works through those lists with StartNewComponents and Run, while
 * DestroyPending takes apart the nodes that were scheduled. The lists hold handles, so entries are
 * tested before use and cleared out later.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/task/scheduler.h"

namespace pluck {

World& World::Current() {
  return AppLocal<World>();
}

std::size_t World::NodeCount() const {
  std::size_t count = 0;
  _root.Visit([&](const Node&) { ++count; });
  return count;
}

void World::Build(const std::function<void()>& build) {
  ++_buildDepth;
  try {
    build();
  } catch (...) {
    // Otherwise the depth would never return to zero, and Refresh would only queue from then on.
    --_buildDepth;
    throw;
  }
  if (--_buildDepth > 0) return;
  // The list is taken away first, since a hook may start another Build that fills it again.
  for (const auto& component : std::exchange(_built, {})) {
    if (component) Refresh(*component);
  }
}

void World::Refresh(Component& component) {
  if (_buildDepth > 0) {
    _built.emplace_back(component);
    return;
  }
  if (!component._created && component._node->IsActiveInHierarchy()) {
    // Set before the hook, so that a Refresh from within OnCreate doesn't run it twice.
    component._created = true;
    _created.emplace_back(component);
    RunGuarded([&] { component.OnCreate(); });
  }
  // Read only now, because OnCreate may have switched the component or its node off.
  const bool live = component._enabled && component._node->IsActiveInHierarchy();
  if (live == std::exchange(component._live, live)) return;
  if (live) {
    Enable(component);
  } else {
    RunGuarded([&] { component.OnDisable(); });
  }
}

void World::Enable(Component& component) {
  if (!component._started) _starting.emplace_back(component);
  for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
    // A component switched off and on again between two runs is still listed; a second entry would
    // call its hook twice.
    if (component._skipped[phase] || component._listed[phase]) continue;
    component._listed.set(phase);
    _phases[phase].emplace_back(component);
  }
  RunGuarded([&] { component.OnEnable(); });
}

void World::Deliver(std::string_view nodeName, std::string_view method, std::string_view argument) {
  const Node* node = _root.Find(nodeName);
  if (!node) return;
  for (std::size_t i = 0; i < node->Components().size(); ++i) {
    RunGuarded([&] { node->Components()[i]->OnMessage(method, argument); });
  }
}

void World::StartNewComponents() {
  while (!_starting.empty()) {
    for (const auto& component : std::exchange(_starting, {})) {
      // One that is off loses its place but stays unstarted, so Enable lists it again. The
      // exchange comes last for that reason, and it also stops a component listed twice from
      // starting twice.
      if (!component || !component->_live || std::exchange(component->_started, true)) continue;
      RunGuarded([&] { component->OnStart(); });
    }
  }
}

void World::Run(Phase phase) {
  const auto index = static_cast<std::size_t>(phase);
  auto& list = _phases[index];
  // By index: a hook may add to the list.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].Get();
    if (!component || !component->_live || (!component->_started && phase != Phase::Layout)) continue;
    RunGuarded([&] { RunHook(*component, phase); });
  }
  // Entries go only after the walk, which keeps its indices good. Clearing the mark lets Enable
  // list the component anew.
  std::erase_if(list, [index](const Handle<Component>& component) {
    if (component && component->_live && !component->_skipped[index]) return false;
    if (component) component->_listed.reset(index);
    return true;
  });
}

void World::RunHook(Component& component, Phase phase) {
  switch (phase) {
    case Phase::FixedUpdate: component.OnFixedUpdate(); break;
    case Phase::Update: component.OnUpdate(); break;
    case Phase::LateUpdate: component.OnLateUpdate(); break;
    case Phase::Layout: component.OnLayout(); break;
  }
}

// Hooks first, while everything is whole; then the handles empty; then the tasks that they owned unwind,
// while their objects can still be read; and only then is the memory freed.
void World::DestroyPending() {
  std::vector<std::unique_ptr<Node>> destroyed;
  do {
    for (const auto& node : std::exchange(_doomed, {})) {
      if (!node) continue;
      RunDestroyHooks(*node);
      node->Invalidate();
      destroyed.push_back(node->Detach());
      destroyed.back()->ExpireAll();
    }
    // Awaiters resumed here may schedule more nodes, hence the loop.
    AppLocal<Scheduler>().Sweep();
  } while (!_doomed.empty());
  if (!destroyed.empty())
    std::erase_if(_created, [](const Handle<Component>& component) { return !component; });
}

void World::RunDestroyHooks(Node& node) {
  // Live components thus get OnDisable before OnDestroy.
  node.SetActive(false);
  for (Component* component : node.GetComponentsInChildren<Component>()) {
    if (component->_created) RunGuarded([&] { component->OnDestroy(); });
  }
}

void World::Quit() {
  // A copy, as a hook may create components and make the list grow.
  for (const auto& component : std::vector(_created)) {
    if (component) RunGuarded([&] { component->OnApplicationQuit(); });
  }
}

}  // namespace pluck
