/*
 * Finds the assets through the running engine, and throws when there is none.
 */
#include "engine/content/assets.h"

#include "engine/engine.h"

namespace pluck {

const Assets& Assets::Current() {
  return Engine::Current().GetAssets();
}

}  // namespace pluck
