/*
 * Stores the flag, then has the current World refresh the component.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace pluck {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  World::Current().Refresh(*this);
}

}  // namespace pluck
