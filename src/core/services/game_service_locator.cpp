/*
 * Keeps a table of services indexed by slot, where each type that is used gets a slot number of
 * its own. Store fills an entry and Await queues a callback on one; both end in RunWaiting, so it
 * doesn't matter which comes first. Find is the single test of whether a service is registered,
 * and it fails once the service's Life has ended.
 */
#include "core/services/game_service_locator.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace Vaskel::inline Tools {
namespace {

// Kept apart from the registry, so the constructor can check it even when the registry isn't made
// through Instance.
struct RegistryMark {
  bool Exists = false;
};

}  // namespace

CannotHaveTwoInstancesException::CannotHaveTwoInstancesException()
    : std::logic_error("There can be only one instance of a the Services class. It is a singleton...") {}

ServiceAlreadyRegisteredException::ServiceAlreadyRegisteredException(const std::type_info& type)
    : std::logic_error(
          fmt::format("A service of that name ({})  has already been registered!", TypeName(type))) {}

GameServiceLocator::GameServiceLocator() {
  // The exchange reads the old value and sets the new one together: the first construction sees
  // false and passes, the next sees true and throws.
  if (std::exchange(AppLocal<RegistryMark>().Exists, true)) throw CannotHaveTwoInstancesException();
}

GameServiceLocator& GameServiceLocator::Instance() {
  return AppLocal<GameServiceLocator>();
}

void GameServiceLocator::Clear() {
  // Drops the waiting callbacks along with the services. Slot numbers stay as they are, and
  // EntryAt grows the table again.
  Instance()._entries.clear();
}

void GameServiceLocator::Debug() {
  const GameServiceLocator& registry = Instance();
  std::string list = "Debug Services List:\n";
  int total = 0;
  for (std::size_t slot = 0; slot < registry._entries.size(); ++slot) {
    if (void* service = registry.Find(slot)) {
      list += fmt::format("* {} = {}\n", TypeName(*registry._entries[slot].Type), service);
      ++total;
    }
  }
  Log::Info(fmt::format("{}Total: {} services registered.", list, total));
}

std::size_t GameServiceLocator::NextSlot() {
  static std::size_t next = 0;
  return next++;
}

void GameServiceLocator::ThrowNotRegistered(const std::type_info& type) {
  throw std::out_of_range(fmt::format("No service of type {} is registered", TypeName(type)));
}

GameServiceLocator::Entry& GameServiceLocator::EntryAt(std::size_t slot) {
  // Slot 5 in a table of 3 grows it to 6, with 3 and 4 left empty. Growing can move the entries,
  // so references taken earlier must not be used afterwards.
  if (slot >= _entries.size()) _entries.resize(slot + 1);
  return _entries[slot];
}

void* GameServiceLocator::Find(std::size_t slot) const {
  if (slot >= _entries.size()) return nullptr;
  const Registration& service = _entries[slot].Service;
  return service.Life.IsAlive() ? service.Address : nullptr;
}

void GameServiceLocator::Store(std::size_t slot, const std::type_info& type, Registration service,
                               bool overwrite) {
  // A destroyed service doesn't count, so its slot can be taken again without overwrite.
  if (!overwrite && Find(slot)) throw ServiceAlreadyRegisteredException(type);
  Entry& entry = EntryAt(slot);
  entry.Service = std::move(service);
  entry.Type = &type;
  RunWaiting(slot);
}

void GameServiceLocator::Await(std::size_t slot, Delegate<void*> callback) {
  EntryAt(slot).Waiting.push_back(std::move(callback));
  RunWaiting(slot);
}

// A callback leaves the list before it runs, so it runs once even if it fails or uses the registry itself.
void GameServiceLocator::RunWaiting(std::size_t slot) {
  // Looked up afresh each round, because a callback may unregister the service, clear the table or
  // make it grow.
  while (Find(slot) && !_entries[slot].Waiting.empty()) {
    auto& waiting = _entries[slot].Waiting;
    const Delegate<void*> callback = std::move(waiting.front());
    waiting.erase(waiting.begin());
    callback(Find(slot));
  }
}

}  // namespace Vaskel::inline Tools
