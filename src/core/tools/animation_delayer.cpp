/*
 * Stops the node's animation at once and plays it after _delay, so it doesn't run during the wait.
 */
#include "core/tools/animation_delayer.h"

#include "engine/animation/animation.h"
#include "engine/scene/node.h"

namespace Vaskel::inline Tools {

Task<> AnimationDelayer::PlayLater() {
  const Handle<Animation> animation = GetNode().GetComponent<Animation>();
  animation->Stop();
  co_await Delay(_delay);
  animation->Play();
}

}  // namespace Vaskel::inline Tools
