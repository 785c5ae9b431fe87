/*
 * Throws the error that dereferencing an empty Handle ends in.
 */
#include "engine/base/object.h"

#include <stdexcept>

namespace pluck {

void ThrowEmptyHandle() {
  throw std::logic_error("An empty handle was used: its object was destroyed or never set");
}

}  // namespace pluck
