/*
 * Starts a fresh engine with its configuration, and adds the state machine, player data and sound
 * under one node.
 */
#include "support/services_test.h"

#include "core/audio/sound_manager.h"

namespace Vaskel {

void ServicesTest::StartServices() {
  RestartWithConfig();
  GameServiceLocator::Register(Config());
  Node& services = Root().AddChild("Services");
  services.Add<StateMachine>();
  services.Add<PlayerData>(Config());
  services.Add<SoundManager>(*Config().Sounds);
  RunFrames(1);
}

}  // namespace Vaskel
