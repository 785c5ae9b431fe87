// Stands in for the analytics service: events go to the event log and nowhere else.
#pragma once

#include "engine/ports/analytics.h"
#include "platform/standin/event_log.h"

namespace pluck {

class StandInAnalytics : public Analytics {
 public:
  explicit StandInAnalytics(EventLog& log) : _log(log) {}

  void Initialize(std::string_view build) override;
  void Design(std::string_view name, float value) override;
  void Progression(const ProgressionEvent& event) override;

 private:
  EventLog& _log;
};

}  // namespace pluck
