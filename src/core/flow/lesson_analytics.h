// The analytics events that mark a level's start, end screen and close on the levels that teach something.
#pragma once

namespace Vaskel::LessonAnalytics {

// Each sends nothing for a level without a lesson.
void TrackIntro(int levelNumber);
void TrackEndScreen(int levelNumber);
void TrackNext(int levelNumber);

}  // namespace Vaskel::LessonAnalytics
