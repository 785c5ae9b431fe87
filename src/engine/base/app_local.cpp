/*
 * Keeps one value per type for the running engine. Each type takes a slot number once per process,
 * which stays the same for later engines, while the values go with their engine.
 */
#include "engine/base/app_local.h"

#include <stdexcept>

namespace pluck {
namespace {
AppLocals* current = nullptr;
}  // namespace

AppLocals::AppLocals() {
  if (current) throw std::logic_error("Only one engine can run at a time");
  current = this;
}

AppLocals::~AppLocals() {
  // A destructor may make another local, which then joins the end of the list.
  while (!_creationOrder.empty()) {
    // Taken out of its slot first, so the slot reads empty while the value's destructor runs.
    const std::shared_ptr<void> last = std::move(_slots[_creationOrder.back()]);
    _creationOrder.pop_back();
  }
  current = nullptr;
}

bool AppLocals::Exist() {
  return current != nullptr;
}

std::size_t AppLocals::NextSlot() {
  static std::size_t next = 0;
  return next++;
}

void* AppLocals::Find(std::size_t slot) {
  if (!current) throw std::logic_error("No engine is running");
  return slot < current->_slots.size() ? current->_slots[slot].get() : nullptr;
}

void* AppLocals::Store(std::size_t slot, std::shared_ptr<void> value) {
  if (slot >= current->_slots.size()) current->_slots.resize(slot + 1);
  // Locals that the value's own constructor asked for are already listed, and so are destroyed
  // after it.
  current->_creationOrder.push_back(slot);
  current->_slots[slot] = std::move(value);
  return current->_slots[slot].get();
}

}  // namespace pluck
