// The league record: the two leagues that are kept, and their saved form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "leagues/ladder/league_progress_controller.h"

namespace VaskelLeagues {

struct UserLeagues {
  enum class Form { Indented, Compact };

  // Nothing for a text that isn't a record, or is one that can't be played on a ladder of that many tiers.
  static std::optional<UserLeagues> FromJson(std::string_view text, int tierCount);
  std::string ToJson(Form form) const;

  // The league that ended last, and the running one. Either may not exist.
  LeagueProgressController Previous, Current;
};

}  // namespace VaskelLeagues
