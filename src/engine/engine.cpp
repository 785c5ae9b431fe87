/*
 * Runs the game a frame at a time in a fixed order: clock, platform events, loads, physics,
 * waiting tasks, updates, tweens, late updates, messages, destruction, saving and layout.
 * SendMessage only queues, and the queue is emptied twice a frame, once before the updates and
 * once before the save. CommitSettings ends the changes of a frame and of Quit alike, and tells
 * listeners when saving begins or ceases to fail.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ports/http_client.h"
#include "engine/ports/purchase_service.h"
#include "engine/ports/settings_store.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/task/scheduler.h"
#include "engine/tween/tween_runner.h"

namespace pluck {
namespace {

// After a stall the game goes on from where it was rather than leaping ahead.
constexpr Seconds kLongestFrame = 250ms;

Engine* current = nullptr;

}  // namespace

Engine::Engine(const Ports& ports, const Assets& assets, Vec2Int screenSize)
    : _ports(ports), _assets(assets) {
  current = this;
  Screen::Resize(screenSize);
}

Engine::~Engine() {
  World& world = World::Current();
  AppLocal<Scheduler>().AbandonAll();
  // Repeated until the root is empty, so that children added while others are torn down go as
  // well. The second AbandonAll does the same for tasks started meanwhile.
  while (world.Root().ChildCount() > 0) {
    for (Node& child : world.Root().Children()) child.Destroy();
    world.DestroyPending();
  }
  AppLocal<Scheduler>().AbandonAll();
}

Engine& Engine::Current() {
  // The pointer isn't cleared when an engine goes, so the app locals are what tells whether one is
  // running.
  if (!AppLocals::Exist()) throw std::logic_error("No engine is running");
  return *current;
}

const Ports& Ports::Current() {
  return Engine::Current().GetPorts();
}

void Engine::RunFrame(Seconds length) {
  World& world = World::Current();
  auto& scheduler = AppLocal<Scheduler>();

  Time::BeginFrame(std::min(length, kLongestFrame));
  ReadPlatform();
  Scenes::Current().AdvanceLoads();
  world.StartNewComponents();
  StepPhysics();
  scheduler.ResumeWaiting();
  world.Run(Phase::Update);
  AppLocal<TweenRunner>().Advance();
  world.Run(Phase::LateUpdate);
  scheduler.ResumeAtEndOfFrame();
  DeliverMessages();
  // Before the commit, so that anything written during the destruction is saved with this frame.
  world.DestroyPending();
  CommitSettings();
  world.Run(Phase::Layout);
}

void Engine::ReadPlatform() {
  RunGuarded([&] { _ports.Http.Poll(); });
  RunGuarded([&] { _ports.Purchases.Poll(); });
  DeliverMessages();
  Input::Current().Dispatch();
}

// Those that their own handlers send wait for the next delivery.
void Engine::DeliverMessages() {
  // The exchange empties the queue first, so a handler that sends a message doesn't grow the list
  // being walked.
  for (const Message& message : std::exchange(_messages, {})) {
    World::Current().Deliver(message.NodeName, message.Method, message.Argument);
  }
}

void Engine::StepPhysics() {
  // What is left over carries to the next frame: at 33 ms a frame, the first runs one step and
  // keeps 13 ms, the second runs two and keeps 6 ms. At normal speed the cap on a frame's length
  // allows at most 13 steps.
  for (_physicsDebt += Time::Delta(); _physicsDebt >= Time::kFixedDelta; _physicsDebt -= Time::kFixedDelta) {
    World::Current().Run(Phase::FixedUpdate);
  }
}

void Engine::Quit() {
  // The flag is set before the hooks run, so a hook that calls Quit again returns at once.
  if (std::exchange(_hasQuit, true)) return;
  World::Current().Quit();
  CommitSettings(true);
}

void Engine::CommitSettings(bool atQuit) {
  // Read before the hooks, so that a file whose failure or recovery they report counts as a change
  // in this commit.
  const bool wasFailing = IsSaveFailing();
  RunGuarded([&] { OnBeforeCommit.Invoke(); });
  const bool committed = atQuit ? _ports.Settings.CommitAtQuit() : _ports.Settings.Commit();
  if (committed) RunGuarded([&] { OnCommitted.Invoke(); });
  _saveFailing = !committed;
  if (IsSaveFailing() != wasFailing) RunGuarded([&] { OnSaveFailingChanged.Invoke(); });
}

void Engine::FollowFileSave(std::string_view name, bool saved) {
  const auto found = _failingFiles.find(name);
  if (saved && found != _failingFiles.end()) _failingFiles.erase(found);
  if (!saved && found == _failingFiles.end()) _failingFiles.emplace(name);
}

void Engine::Cover() {
  // Only the first of several covers is announced, and the count is already up when handlers ask
  // IsCovered.
  if (_covers++ == 0) RunGuarded([&] { OnCoveredChanged.Invoke(); });
}

void Engine::Uncover() {
  // An Uncover too many is ignored, so the count can't fall below zero and swallow a later Cover.
  if (_covers > 0 && --_covers == 0) RunGuarded([&] { OnCoveredChanged.Invoke(); });
}

void Engine::SendMessage(std::string nodeName, std::string method, std::string argument) {
  _messages.push_back({std::move(nodeName), std::move(method), std::move(argument)});
}

}  // namespace pluck
