// Any text is either refused, or gives leagues that can be played and that are saved as they were read.
#include <cstdint>
#include <cstdlib>

#include "leagues/ladder/user_leagues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace VaskelLeagues;
  constexpr int kTiers = 4;
  auto leagues = UserLeagues::FromJson({reinterpret_cast<const char*>(data), size}, kTiers);
  if (!leagues) return 0;
  for (LeagueProgressController* league : {&leagues->Previous, &leagues->Current}) {
    if (!league->Exists()) continue;
    league->SubmitScore(3);
    const bool isSound = league->LeagueIndex >= 0 && league->LeagueIndex < kTiers &&
                         league->PlayerEntry().IsPlayer &&
                         !league->GetLeaderboard(3, 2, 2).TopEntries.empty();
    if (!isSound) std::abort();
  }
  const std::string saved = leagues->ToJson(UserLeagues::Form::Compact);
  const auto again = UserLeagues::FromJson(saved, kTiers);
  if (!again || again->ToJson(UserLeagues::Form::Compact) != saved) std::abort();
  return 0;
}
