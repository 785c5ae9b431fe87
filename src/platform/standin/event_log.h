// Where the stand-ins note what a real service would have been told.
#pragma once

#include <string>
#include <variant>

namespace pluck {

struct PlatformEvent {
  using Detail = std::variant<std::monostate, double, std::string>;

  // "analytics", "plugin" or "store". The headless platform adds "sound", "haptic", "url" and "error".
  std::string Kind;
  std::string Name;
  Detail Value;

  bool operator==(const PlatformEvent&) const = default;
};

class EventLog {
 public:
  virtual ~EventLog() = default;
  virtual void Record(PlatformEvent event) = 0;
};

}  // namespace pluck
