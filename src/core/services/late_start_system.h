// Base of the game systems: plain objects that the game manager makes, and that live as long as it does.
#pragma once

#include "core/namespaces.h"
#include "engine/base/object.h"

namespace Vaskel {

// Each hook runs on every system in turn, in the order of the list in game_manager.cpp.
class LateStartSystem : public Object {
 public:
  // Registers the system as a service under its own type. The player's data is not there yet.
  virtual void Register() = 0;
  // Every service of the scene is there, and no state has been entered.
  virtual void OnStart() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
};

}  // namespace Vaskel
