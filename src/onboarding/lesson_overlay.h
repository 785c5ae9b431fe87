// Shares the one tutorial overlay among the lessons, and keeps each lesson's hint to its own screen.
#pragma once

#include <optional>
#include <vector>

#include "onboarding/overlay/tooltip_manager.h"

namespace Vaskel {

class BaseMenuScreen;

// The overlay lies above every screen. Left to itself, a hand would go on tapping a cube under a popup, and a
// blocker would lock that popup's buttons. So what is asked for here shows only while its screen is on top.
// Of several lessons the latest shows, and an earlier one returns when that has gone.
class LessonOverlay : public Component {
 public:
  struct Hand {
    PositionGetter At;
    bool IsUI = true;
    HandState State = HandState::Tap;
  };

  void ShowHint(const Object& owner, const BaseMenuScreen& screen, Hint hint);
  void ShowHand(const Object& owner, const BaseMenuScreen& screen, Hand hand);
  void HideHand(const Object& owner);
  void Hide(const Object& owner);
  void HideAll();
  void FollowTopScreen();

 private:
  struct Cue {
    int Id;
    const Object* Owner;
    const BaseMenuScreen* Screen;
    std::optional<Vaskel::Hint> Hint;
    std::optional<LessonOverlay::Hand> Hand;
  };
  static constexpr int kNoCue = 0;

  void OnUpdate() override;
  Cue& CueOf(const Object& owner, const BaseMenuScreen& screen);

  std::vector<Cue> _cues;
  int _lastId = kNoCue;
  int _shownId = kNoCue;
};

}  // namespace Vaskel
