/*
 * Sends a tutorial event when a level's intro, end screen or close is reported, if the level is
 * listed for that moment. Each public function hands its own table to one shared helper, and no
 * state is kept.
 */
#include "core/flow/lesson_analytics.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/bridge/vaskel_manager_proxy.h"

namespace Vaskel::LessonAnalytics {
namespace {

// The event's place within its level's lesson, spelt as the dashboards expect it.
struct Step {
  std::string_view Number;
  std::initializer_list<int> Levels;
};

// Level 19 sends "03" for its intro, "04" for its end screen and "05" for its close. The steps
// only refer to their level lists, so they must not be kept after the call.
void Track(std::string_view name, int levelNumber, std::initializer_list<Step> steps) {
  for (const Step& step : steps) {
    if (std::ranges::count(step.Levels, levelNumber) > 0) {
      VaskelManagerProxy::GameAnalyticsTutorialPerLevel(step.Number, name, 1);
    }
  }
}

}  // namespace

void TrackIntro(int levelNumber) {
  Track("intro", levelNumber, {{"01", {2, 3, 4, 5, 7, 9, 10, 11, 13, 14, 15, 18, 129}}, {"03", {19, 22}}});
}

void TrackEndScreen(int levelNumber) {
  Track("endscreen", levelNumber,
        {{"16", {1}},
         {"7", {2}},
         {"6", {3}},
         {"02", {4, 5, 18}},
         {"05", {12, 17}},
         {"03", {16, 23}},
         {"04", {19, 22}}});
}

void TrackNext(int levelNumber) {
  // CloseWonLevel reports this before it raises the level index, so the number is still that of
  // the level just won.
  Track("next", levelNumber,
        {{"7", {3}},
         {"3", {4}},
         {"03", {5, 18}},
         {"05", {6, 8, 19, 22}},
         {"02", {7, 9, 10, 11, 13, 14, 15, 29}},
         {"06", {12, 17}},
         {"04", {16, 23}}});
}

}  // namespace Vaskel::LessonAnalytics
