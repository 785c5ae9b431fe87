#include "economy/end_of_level/screen_end_win.h"

#include "core/flow/level_manager.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "features/road/road_system.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {

void ScreenEndWin::OnBuild() {
  kit::Backdrop(*this);
  kit::Rays(*this, Centered({0, 100}, {1200, 1200}));
  kit::Picture(*this, Centered({0, 100}, {520, 520}), "icons/cup_gold");
  kit::Ribbon(*this, Centered({0, 560}, {960, 200}), "Rewards/LevelComplete");

  // The screen shows no rewards, so it has none to double.
  _buttonX2 =
      &kit::PushButton(*this, "_buttonX2", Centered({0, -340}, {380, 170}), kit::Blue, {}, "icons/video");
  _buttonX2->GetNode().SetActive(false);

  LayoutGroup& row = kit::Row(*this, Centered({0, -560}, {960, 180}));
  _buttonDailyChallenge =
      &kit::PushButton(row, "_buttonDailyChallenge", kit::Sized(190, 180), kit::Gold, {}, "icons/calendar");
  _buttonDailyChallenge->OnClick.Subscribe(this, [this] { _levelManager->EndClassicLevelGoToDailyPuzzle(); });
  _buttonNext = &kit::PushButton(row, "_buttonNext", kit::Sized(580, 180), kit::Green,
                                 ScriptTerms::Game_board::gameboard_nextlevel);
  _buttonNext->OnClick.Subscribe(this, [this] { _levelManager->EndLevelGoToNext(); });
}

bool ScreenEndWin::HasRoadRewards() const {
  return static_cast<bool>(Get<RoadSystem>().GetActiveEventInfo());
}

bool ScreenEndWin::HasChapterRewards() const {
  return Get<StateMachine>().GameMode.Value() == GameMode::Classic;
}

}  // namespace Vaskel
