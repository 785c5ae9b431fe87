/*
 * Keeps a list of cues, one for each pair of owner and screen, and shows the due one through the
 * tooltip manager. Lessons change their cues by way of the Show and Hide methods, and
 * FollowTopScreen then compares the due cue with the shown one and swaps them if they differ. It
 * also runs on updates, which catches a change of the top screen.
 */
#include "onboarding/lesson_overlay.h"

#include <algorithm>

#include "core/services/game_service_locator.h"
#include "economy/counters/icon_amount_box.h"
#include "ui/bars/top_bar.h"
#include "ui/screens/base_menu_screen.h"
#include "ui/stack/screen_manager.h"
#include "ui/stack/service_locator.h"

namespace Vaskel {
namespace {

void Present(const LessonOverlay::Hand& hand) {
  Get<TooltipManager>().ShowHand(hand.At, hand.IsUI, hand.State);
}

bool IsOnTop(const BaseMenuScreen& screen) {
  return screen.IsOpen() && ServiceLocator::Get<ScreenManager>().Current() == &screen.GetBaseScreen();
}

}  // namespace

void LessonOverlay::ShowHint(const Object& owner, const BaseMenuScreen& screen, Hint hint) {
  Cue& cue = CueOf(owner, screen);
  hint.LeaveInSight.insert(hint.LeaveInSight.end(), screen.Frame().begin(), screen.Frame().end());
  // A box that keeps clear of anything keeps clear of the coins and the lives too, where it has room. A box
  // that is away counts for nothing.
  if (!hint.LeaveInSight.empty()) {
    const TopBar& bar = Get<TopBar>();
    hint.RatherInSight.insert(hint.RatherInSight.end(), {bar.CoinsBox().GetNode(), bar.LivesBox().GetNode()});
  }
  cue.Hint = std::move(hint);
  // FollowTopScreen does nothing while the same cue stays due, so new content for the shown cue
  // has to be presented here.
  if (cue.Id == _shownId) Get<TooltipManager>().ShowHint(*cue.Hint);
  FollowTopScreen();
}

void LessonOverlay::ShowHand(const Object& owner, const BaseMenuScreen& screen, Hand hand) {
  Cue& cue = CueOf(owner, screen);
  cue.Hand = std::move(hand);
  if (cue.Id == _shownId) Present(*cue.Hand);
  FollowTopScreen();
}

void LessonOverlay::HideHand(const Object& owner) {
  for (Cue& cue : _cues) {
    if (cue.Owner != &owner) continue;
    cue.Hand.reset();
    if (cue.Id == _shownId) Get<TooltipManager>().SwitchHand(false);
  }
  // A cue that still has a hint stays. One with neither part goes, and with it its claim to the
  // overlay.
  std::erase_if(_cues, [](const Cue& cue) { return !cue.Hint && !cue.Hand; });
  FollowTopScreen();
}

void LessonOverlay::Hide(const Object& owner) {
  std::erase_if(_cues, [&](const Cue& cue) { return cue.Owner == &owner; });
  FollowTopScreen();
}

void LessonOverlay::HideAll() {
  _cues.clear();
  // Forgotten along with the cues, so the next one due counts as new and gets shown.
  _shownId = kNoCue;
  Get<TooltipManager>().Hide();
}

// The hand goes when its target does, and a cube may be out of sight only for a moment.
void LessonOverlay::OnUpdate() {
  FollowTopScreen();
  const auto shown = std::ranges::find(_cues, _shownId, &Cue::Id);
  // A hand without a target getter, such as the swiping one, isn't brought back here.
  if (shown == _cues.end() || !shown->Hand || !shown->Hand->At) return;
  if (Get<TooltipManager>().HandIndicator().State() == HandState::None && shown->Hand->At())
    Present(*shown->Hand);
}

void LessonOverlay::FollowTopScreen() {
  const Cue* due = nullptr;
  for (const Cue& cue : _cues) {
    // No break, so the last match wins. With cues 4 and 5 both on the top screen, 5 is due, and 4
    // returns once 5 is erased.
    if (IsOnTop(*cue.Screen)) due = &cue;
  }
  const int dueId = due ? due->Id : kNoCue;
  if (dueId == _shownId) return;

  _shownId = dueId;
  // Clears what the previous cue left, since the new one may have a hint without a hand, or the
  // reverse.
  Get<TooltipManager>().Hide();
  if (due && due->Hint) Get<TooltipManager>().ShowHint(*due->Hint);
  if (due && due->Hand) Present(*due->Hand);
}

LessonOverlay::Cue& LessonOverlay::CueOf(const Object& owner, const BaseMenuScreen& screen) {
  const auto found = std::ranges::find_if(
      _cues, [&](const Cue& cue) { return cue.Owner == &owner && cue.Screen == &screen; });
  // Ids aren't reused, so a new cue can't be mistaken for an erased one that was shown. The
  // reference holds only until _cues changes again.
  return found != _cues.end() ? *found : _cues.emplace_back(Cue{++_lastId, &owner, &screen, {}, {}});
}

}  // namespace Vaskel
