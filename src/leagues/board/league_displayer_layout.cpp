/*
 * Builds the displayer's nodes: the header from the top down, then the board with its fixed rows,
 * the list below them and the floating player's row. The heights used later by RestingHeight come
 * from the two limit nodes placed here.
 */
#include "leagues/board/cell_league_leaderboard_entry.h"
#include "leagues/board/league_displayer.h"
#include "leagues/board/scroll_view_league_vertical_info.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

using Cell = CellLeagueLeaderboardEntry;

constexpr float kRowPitch = Cell::kHeight + Cell::kSpacing;
// The shadow reaches 34 beyond what casts it.
constexpr Insets kFloatingShadow{-30, -30, -30, -26};

// As high as the parent, less `top`.
Placement CenteredColumn(float width, float top) {
  // With a `top` of 400, the column is 400 shorter than its parent and its centre sits 200 lower,
  // so the bottom edges meet and the gap is all above.
  return {Anchor::Bottom, Anchor::Top, Anchor::Center, {0, -top / 2}, {width, -top}};
}

}  // namespace

void LeagueDisplayer::OnBuild() {
  Node& cup = kit::Group(*this, "Cup", At(Anchor::Top, {0, -114}, {196, 196}));
  kit::Rays(cup, kit::Sized(480, 480), kWhite.WithAlpha(0.45f));
  _leagueIcon = &kit::Picture(cup, Fill(), {});
  kit::Sparkles(cup, kit::Sized(280, 200));
  _leagueNameLabel = &kit::Term(*this, At(Anchor::Top, {0, -252}, {900, 90}), kit::Style::Title, {});
  _leagueTimer = &kit::Pill(*this, At(Anchor::Top, {0, -350}, {340, 68}), "icons/stopwatch").Value;
  kit::RoundButton(*this, "OnInfoButtonPress", At(Anchor::Top, {-434, -94}, {112, 112}), kit::Blue,
                   "glyphs/info")
      .OnClick.Subscribe(this, &LeagueDisplayer::OnInfoButtonPress);

  _board = &kit::Group(*this, "Board", CenteredColumn(kBoardWidth, kHeaderHeight + _roomBelowHeader));
  float top = 0;
  for (Cell*& cell : _currentLeaderboardTop) {
    // With a pitch of 134, the rows' centres lie at -62, -196 and -330, and `top` ends at 402,
    // where the list begins.
    cell = &_board->AddChild<Cell>("Top", Band(Anchor::Top, -top - Cell::kHeight / 2, Cell::kHeight));
    top += kRowPitch;
  }
  _verticalScroll = &_board->AddChild<ScrollViewLeagueVerticalInfo>("List", Fill({.Top = top}));
  // Each limit is half a cell inside the list's edge, so a row centred on it still lies wholly
  // within the list.
  _scrollLimitTop = &_board->AddChild("LimitTop", At(Anchor::Top, {0, -top - Cell::kHeight / 2}));
  _scrollLimitBottom = &_board->AddChild("LimitBottom", At(Anchor::Bottom, {0, Cell::kHeight / 2}));

  Node& floating = kit::Group(*_board, "PlayerRow", Band(Anchor::Center, 0, Cell::kHeight));
  kit::Picture(floating, Fill(kFloatingShadow), "shapes/shadow", kit::Colors::Night.WithAlpha(0.55f));
  // The cell is a component of the floating node itself, so moving or scaling the cell's node
  // takes the shadow along.
  _playerEntryDummy = &floating.Add<Cell>();
}

}  // namespace Vaskel
