/*
 * Shows one entry of a league board with its place, flag, name, coins and score. OnBuild creates
 * the parts once, and Initialize writes them anew for each entry. It sets both outcomes of a
 * choice, so that a cell used again keeps nothing of the entry before.
 */
#include "leagues/board/cell_league_leaderboard_entry.h"

#include <array>

#include "core/services/game_service_locator.h"
#include "leagues/ladder/player_identity.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

struct PodiumLook {
  std::string_view Background, Medal;
};
// Indexed by rank minus one, so the order ties each look to its place.
constexpr auto kPodium = std::to_array<PodiumLook>({{"ui/row_gold", "icons/medal_gold"},
                                                    {"ui/row_silver", "icons/medal_silver"},
                                                    {"ui/row_bronze", "icons/medal_bronze"}});
constexpr std::string_view kDefaultBg = "ui/row", kPlayerBg = "ui/row_green";
constexpr Color kDefaultFontColor = kit::Colors::Ink;
constexpr Color kPlayerFontColor = kit::Green.Line;
constexpr Color kRankedFontColor = kit::Colors::Night;

// The row's lower edge takes some of its height.
constexpr float kLift = 6;

// The right inset clears whatever stands there. The score pill, 204 wide and centred 126 from the
// edge, reaches 228, so 244 is enough; the coins, 160 wide around 318, reach 398 and need 404.
Placement NameRoom(bool besideReward) {
  // A bottom inset larger by 12 raises the middle by 6, the same lift that the other parts have.
  return Fill({.Left = 250, .Top = 20, .Right = besideReward ? 404.0f : 244.0f, .Bottom = 20 + 2 * kLift});
}

}  // namespace

void CellLeagueLeaderboardEntry::OnBuild() {
  _holder = &kit::Group(*this, "Holder");
  _background = &kit::Picture(*_holder, Fill(), kDefaultBg);
  _labelRank = &kit::Text(*_holder, At(Anchor::Left, {68, kLift}, {96, 70}),
                          kit::Style::Heading.Sized(50).Colored(kWhite));
  // Shares the rank's spot; Initialize hides the number when there is a medal.
  _medal = &kit::Picture(*_holder, At(Anchor::Left, {68, kLift}, {108, 108}), {});
  _flag = &kit::Picture(*_holder, At(Anchor::Left, {180, kLift}, {92, 88}), {});
  _labelName = &kit::Text(*_holder, NameRoom(false), kit::Style::Entry.Colored(kWhite));
  // Shows markup characters in a player's name as plain text.
  _labelName->SetRichText(false);

  auto& coins = kit::IconText(*_holder, At(Anchor::Right, {-318, kLift}, {160, 56}), "icons/coin",
                              kit::Style::Heading.Sized(42));
  _rewardHolder = &coins.GetNode();
  _labelCoinsReward = &coins.Caption();

  Image& pill = kit::Capsule(*_holder, At(Anchor::Right, {-126, kLift}, {204, 80}), "ui/pill");
  _labelScore =
      &kit::IconText(pill, Fill(Insets::Sides(16, 13)), "icons/star", kit::Style::Number.Sized(48)).Caption();
  _sheenFX = &kit::Sparkles(*_holder, Fill()).GetNode().SetActive(false);
}

void CellLeagueLeaderboardEntry::Initialize(const LeaderboardEntry& row, int coinsReward, bool showPlayer) {
  // Rank 1 gives 0 and rank 4 gives 3, past the podium. Rank 0 would wrap to a huge index and get
  // no podium look either.
  const auto place = static_cast<std::size_t>(row.Rank - 1);
  const PodiumLook* podium = place < kPodium.size() ? &kPodium[place] : nullptr;
  // Only the player's own row can be hidden, and it is still filled in.
  _holder->SetActive(showPlayer || !row.IsPlayer);
  // The player's colour wins over the podium's: in second place the row is green but keeps the
  // silver medal.
  _background->SetSprite(row.IsPlayer ? kPlayerBg : podium ? podium->Background : kDefaultBg);
  _medal->SetSprite(podium ? &GetSprite(podium->Medal) : nullptr);

  _labelRank->GetNode().SetActive(!podium);
  _labelRank->SetText(std::to_string(row.Rank));
  _labelRank->SetColor(row.IsPlayer ? kPlayerFontColor : kDefaultFontColor);
  const PlayerIdentity& identity = Get<PlayerIdentity>();
  _flag->SetSprite(identity.GetCountryData(row.CountryCode).Flag);
  // Placed again for each entry, because the one before may have had a reward where this has none.
  _labelName->GetNode().Place(NameRoom(coinsReward > 0));
  // A board keeps the name in the language of the day it began.
  if (row.IsPlayer && identity.ChosenName().empty()) {
    _labelName->SetTerm(ScriptTerms::Leagues::Username_default);
  } else {
    _labelName->SetText(row.PlayerName);
  }
  // Needs a podium colour, unlike the rank above, whose label is hidden on those rows.
  _labelName->SetColor(row.IsPlayer ? kPlayerFontColor : podium ? kRankedFontColor : kDefaultFontColor);

  _rewardHolder->SetActive(coinsReward > 0);
  _labelCoinsReward->SetText(std::to_string(coinsReward));
  _labelScore->SetText(std::to_string(row.DisplayScore()));
}

// Initialize doesn't touch the sheen, so it stays as last switched when the cell gets another
// entry.
void CellLeagueLeaderboardEntry::SwitchSheen(bool show) {
  _sheenFX->SetActive(show);
}

}  // namespace Vaskel
