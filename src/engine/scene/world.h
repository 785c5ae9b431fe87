// The tree of all nodes, and the running of its components' hooks.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace pluck {

class World {
 public:
  static World& Current();

  // Each loaded scene is a child of this. So is whatever survives scene loads.
  Node& Root() { return _root; }
  std::size_t NodeCount() const;

  // Nothing that `build` adds comes alive before it returns.
  void Build(const std::function<void()>& build);

  // For Node and Component.
  // Runs the hooks that bring a component in line with its switch and its node.
  void Refresh(Component& component);
  void ScheduleDestruction(Node& node) { _doomed.emplace_back(node); }
  // The components whose activity is changing, for all the switches under way at once. Each takes its own off
  // the end again, so that switching a node allocates nothing once the list has grown.
  std::vector<Handle<Component>>& ActivityChanges() { return _activityChanges; }

  // For the frame loop.
  void Deliver(std::string_view nodeName, std::string_view method, std::string_view argument);
  void StartNewComponents();
  void Run(Phase phase);
  void DestroyPending();
  void Quit();

 private:
  void Enable(Component& component);
  static void RunHook(Component& component, Phase phase);
  static void RunDestroyHooks(Node& node);

  Node _root{"World"};
  int _buildDepth = 0;
  std::vector<Handle<Component>> _built;
  std::vector<Handle<Component>> _created;
  std::vector<Handle<Component>> _starting;
  std::array<std::vector<Handle<Component>>, kPhaseCount> _phases;
  std::vector<Handle<Node>> _doomed;
  std::vector<Handle<Component>> _activityChanges;
};

}  // namespace pluck
