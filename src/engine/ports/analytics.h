// The analytics service.
#pragma once

#include <string>
#include <string_view>

namespace pluck {

// Numbered from 1, so a zero names none of the statuses.
enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

struct ProgressionEvent {
  ProgressionStatus Status = ProgressionStatus::Start;
  std::string Progression01, Progression02, Progression03;
  int Score = 0;
};

class Analytics {
 public:
  // Virtual, so that an implementation can be destroyed through a pointer to this interface.
  virtual ~Analytics() = default;
  virtual void Initialize(std::string_view build) = 0;
  virtual void Design(std::string_view name, float value) = 0;
  virtual void Progression(const ProgressionEvent& event) = 0;
};

}  // namespace pluck
