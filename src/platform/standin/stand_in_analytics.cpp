/*
 * Turns each analytics call into one `PlatformEvent` and records it at once, keeping nothing
 * itself. Numbers are widened to double, the one number type that an event's value can hold.
 */
#include "platform/standin/stand_in_analytics.h"

#include <fmt/format.h>

namespace pluck {
namespace {

std::string_view NameOf(ProgressionStatus status) {
  if (status == ProgressionStatus::Start) return "Start";
  // Whatever is neither a start nor a completion is named a failure.
  return status == ProgressionStatus::Complete ? "Complete" : "Fail";
}

}  // namespace

void StandInAnalytics::Initialize(std::string_view build) {
  _log.Record({"plugin", "InitializeAnalytics", std::string(build)});
}

void StandInAnalytics::Design(std::string_view name, float value) {
  _log.Record({"analytics", std::string(name), static_cast<double>(value)});
}

void StandInAnalytics::Progression(const ProgressionEvent& event) {
  _log.Record({"analytics",
               fmt::format("{}:{}:{}:{}", NameOf(event.Status), event.Progression01, event.Progression02,
                           event.Progression03),
               static_cast<double>(event.Score)});
}

}  // namespace pluck
