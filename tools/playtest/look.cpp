/*
 * Gathers what a player could see, along with counts of live objects, into one Sight. Look fills
 * it part by part, and each part reads the running game afresh. Progress, tray and screens are
 * skipped when the service or manager behind them is missing, which leaves their fields at the
 * defaults. SettledScreen is separate and cheaper: it asks only the screen manager.
 */
#include "playtest/look.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/timer/time_system.h"
#include "board/tray/tray.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/base/app_local.h"
#include "engine/scene/world.h"
#include "engine/task/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/label.h"
#include "playtest/playtest.h"
#include "playtest/visibility.h"
#include "ui/stack/screen_manager.h"

namespace pluck {
namespace {

using namespace Vaskel;

const ScreenManager* FindScreenManager() {
  return World::Current().Root().GetComponentInChildren<ScreenManager>();
}

void SeeProgress(Sight& sight) {
  if (Has<StateMachine>()) {
    const auto& machine = Get<StateMachine>();
    if (machine.CurrentState()) sight.State = machine.CurrentState()->Name();
    sight.Mode = machine.GameMode.Value() == GameMode::Classic ? "Classic" : "DailyPuzzle";
  }
  if (Has<PlayerData>()) {
    const auto& player = Get<PlayerData>();
    sight.Level = player.GetLevelNumber();
    sight.Stage = player.LevelStageData.Value();
    sight.Coins = player.CoinsData.Total();
    sight.Lives = player.LivesData.Total();
  }
  if (Has<TimeSystem>()) sight.TimeLeft = Get<TimeSystem>().RemainingTime();
}

// Screens that are on show without being on the stack come first.
void SeeScreens(Sight& sight) {
  const ScreenManager* manager = FindScreenManager();
  // Without a manager no screens are listed, not even those outside the stack.
  if (!manager) return;
  std::vector<const BaseScreen*> screens;
  VisitActive(World::Current().Root(), [&](const Node& node) {
    if (const auto* screen = node.GetComponent<BaseScreen>(); screen && screen->IsVisible())
      screens.push_back(screen);
  });
  for (const auto& entry : manager->Breadcrumbs()) {
    // Moving each stacked screen to the end puts them in stack order after the rest: A, B, C with
    // a stack of C, A becomes B, C, A. A stacked screen that isn't visible was never collected, so
    // nothing is erased and it stays out.
    if (std::erase(screens, entry.screen.Get()) > 0) screens.push_back(entry.screen.Get());
  }
  for (const BaseScreen* screen : screens) sight.Screens.push_back(screen->GetNode().Name());
  // Counts the hidden entries too, so it can exceed the number of stacked screens listed.
  sight.StackDepth = manager->Breadcrumbs().size();
}

void SeeTray(Sight& sight) {
  if (!Has<Tray>()) return;
  for (const Handle<CubeElement>& cube : Get<Tray>().GetCubes()) sight.Tray.push_back(KindOf(*cube));
  sight.TraySlots = Get<Tray>().SlotsCountSafe();
}

std::vector<SeenText> VisibleTexts() {
  std::vector<SeenText> texts;
  VisitActive(World::Current().Root(), [&](const Node& node) {
    const auto* label = node.GetComponent<Label>();
    // An enabled label can still be invisible, through its alpha, an empty text or whatever
    // IsOnShow finds around it.
    if (!label || !label->IsEnabled() || label->Alpha() <= 0 || label->Text().empty() || !IsOnShow(node))
      return;
    texts.push_back({label->PlainText(), label->IsClipped()});
  });
  return texts;
}

LiveCounts CountLive() {
  LiveCounts live{World::Current().NodeCount(), AppLocal<Scheduler>().LiveTasks(),
                  AppLocal<TweenRunner>().LiveTweens()};
  // Uses Visit and not VisitActive, so that inactive nodes can be counted as well.
  World::Current().Root().Visit([&](const Node& node) {
    std::size_t nodes = 0;
    node.Visit([&](const Node&) { ++nodes; });
    // Screens of the same name are added up, and a screen inside another counts towards both.
    if (node.GetComponent<BaseScreen>()) live.NodesByScreen[node.Name()] += nodes;
    // Only a direct child of the root is taken for the pool; a deeper node of that name is
    // ignored.
    if (node.Name() == "Pool" && node.Parent() == &World::Current().Root()) live.PooledNodes = nodes;
  });
  return live;
}

}  // namespace

bool Sight::HasButton(std::string_view path) const {
  return std::ranges::find(Buttons, path, &SeenButton::Path) != Buttons.end();
}

bool Sight::HasScreen(std::string_view className) const {
  return std::ranges::find(Screens, className) != Screens.end();
}

bool Sight::HasText(std::string_view text) const {
  return std::ranges::find(Texts, text, &SeenText::Text) != Texts.end();
}

std::vector<std::string> Sight::ClippedTexts() const {
  std::vector<std::string> clipped;
  for (const SeenText& text : Texts) {
    if (text.Clipped) clipped.push_back(text.Text);
  }
  return clipped;
}

Sight Look(const Playtest& playtest) {
  // Must come first, since everything below reads the current world.
  playtest.RequireRunning();
  Sight sight;
  SeeProgress(sight);
  SeeScreens(sight);
  SeeTray(sight);
  sight.Buttons = ReachableButtons();
  sight.Texts = VisibleTexts();
  sight.Cubes = SeenCubes();
  sight.Hand = FindHand();
  sight.Live = CountLive();
  return sight;
}

// An empty text means that nothing has settled: there is no manager or current screen, a change is
// pending, or the top screen is still in transition.
std::string SettledScreen() {
  const ScreenManager* manager = FindScreenManager();
  const BaseScreen* top = manager && !manager->IsChangePending() ? manager->Current() : nullptr;
  return top && !top->IsTransitioning() ? top->GetNode().Name() : std::string();
}

}  // namespace pluck
