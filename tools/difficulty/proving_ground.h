// One run of the game, in which the bot plays a subject again and again with nothing to help it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "difficulty/measurement.h"
#include "difficulty/subject.h"
#include "playtest/playtest.h"

namespace pluck {

class ProvingGround : public Object {
 public:
  explicit ProvingGround(const Assets& assets);

  const std::vector<Subject>& Subjects() const { return _subjects; }
  // Plays it once on each of the seeds from 1 on. Throws PlaytestError when it can't be started.
  Measurement Measure(const Subject& subject, int seeds);

 private:
  void Start(const Subject& subject, int seed);
  // The time that a win took; nothing for a loss.
  std::optional<Seconds> PlayOut();

  Playtest _playtest;
  std::vector<Subject> _subjects;
  bool _hasStageStarted = false;
  bool _isLost = false;
};

}  // namespace pluck
