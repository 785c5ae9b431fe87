// One run of the game: its configuration and the engine that plays it.
#pragma once

#include <memory>
#include <optional>

#include "engine/engine.h"

namespace Vaskel {
class GameConfiguration;
}

namespace pluck {

// It comes to life in two steps, so that faulty content is found before the saved data is opened.
class Application {
 public:
  // Loads and checks the game's content; throws ContentError. `assets` outlives the application.
  explicit Application(const Assets& assets);
  // Unless the engine was told to quit first, this is a kill.
  ~Application();

  // Starts the engine, whose first frame opens the start scene. `ports` outlive the application.
  Engine& Launch(const Ports& ports, Vec2Int screenSize);

 private:
  const Assets& _assets;
  std::unique_ptr<Vaskel::GameConfiguration> _configuration;
  std::optional<Engine> _engine;
};

}  // namespace pluck
