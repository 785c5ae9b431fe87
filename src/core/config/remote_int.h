// Configured whole numbers that the remote configuration may replace.
#pragma once

#include <string>
#include <utility>

#include "core/namespaces.h"

namespace pluck {
class Json;
}

namespace Vaskel {

struct RemoteInt {
  int Default = 0;
  // Empty for none.
  std::string Key;
  // The least value that can be meant, never below 0. A remote value below it gives way to Default, and Read
  // lets the content ship none below it.
  int Min = 0;

  // Either a number, or {"value": 100, "remoteKey": "_initial_coins"}, which must be at least `min`, or 0 if
  // that is larger.
  static RemoteInt Read(const Json& json, int min);
  // An amount that the player is given or offered: a remote one below 1 would offer nothing.
  static RemoteInt Prize(int shipped, std::string key) { return {shipped, std::move(key), 1}; }

  // Stays as it was first read for the rest of the run. A value that is too large is cut down to the largest.
  int Get() const;
};

// Whether the player has come as far as a feature.
struct UnlockState {
  bool Unlocked = false;
  // The current level is the one that unlocks it.
  bool ThisLevel = false;

  explicit operator bool() const { return Unlocked; }
};

// The level number from which a feature is open.
struct RemoteConfigStartingLevelNumber {
  RemoteInt Number{32, ""};

  static RemoteConfigStartingLevelNumber Read(const Json& json) { return {RemoteInt::Read(json, 1)}; }

  int GetStartingLevelNumber() const { return Number.Get(); }
  explicit operator int() const { return GetStartingLevelNumber(); }
  UnlockState IsUnlocked() const;
};

}  // namespace Vaskel
