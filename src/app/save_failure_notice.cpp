/*
 * Shows a card, then a pill, while the engine reports that saving fails. The engine's change event
 * reaches Follow, which restarts the clock that OnUpdate advances; both end in Show, which alone
 * picks the active piece from the engine's flag and the clock, so the two never show together.
 */
#include "app/save_failure_notice.h"

#include "engine/engine.h"
#include "engine/ui/overlay_canvas.h"
#include "ui/kit/kit.h"

namespace pluck {

using namespace Vaskel;

void SaveFailureNotice::AddTo(Node& root) {
  Node& overlay = root.AddChild("SaveFailureOverlay");
  AddOverlayCanvas(overlay, kOverlayOrder).AddChild<SaveFailureNotice>("SaveFailureNotice", Fill());
}

void SaveFailureNotice::OnBuild() {
  Image& card = kit::Card(GetNode(), Band(Anchor::Top, -400, 340, 40));
  _card = &card.GetNode();
  kit::Picture(card, At(Anchor::Left, {110, 0}, {130, 130}), "glyphs/info", kit::Colors::Alarm);
  // The body wraps, and shrinks where a language needs more room, inside the card's frame.
  Node& words = kit::Group(card, "Words", Fill(Insets{200, 40, 50, 50}));
  kit::Term(words, Band(Anchor::Top, -35, 70), kit::Style::Heading.Colored(kit::Colors::BadInk),
            "SaveFailure/Title");
  kit::Term(words, Fill(Insets{0, 80, 0, 0}), kit::Style::Note, "SaveFailure/Body");

  // Above the top bar's boxes, in the margin that they leave at the screen's edge.
  Image& pill = kit::Capsule(GetNode(), At(Anchor::Top, {0, -21}, {520, 40}), "ui/well_dark");
  _pill = &pill.GetNode();
  kit::Picture(pill, At(Anchor::Left, {34, 0}, {34, 34}), "glyphs/info", kit::Colors::Alarm);
  kit::Term(pill, Fill(Insets{60, 0, 24, 0}), kit::Style::Small.Sized(30), "SaveFailure/Title");
  // Show uses both nodes, so this must come after they are set.
  Follow();
}

void SaveFailureNotice::OnCreate() {
  Engine::Current().OnSaveFailingChanged.Subscribe(this, &SaveFailureNotice::Follow);
  // Catches a failure that began before the subscription.
  Follow();
}

void SaveFailureNotice::OnUpdate() {
  // Only the card needs the clock: if a 0.2 s frame takes it from 4.9 to 5.1 s, the pill takes
  // over and the clock rests at 5.1 until Follow clears it.
  if (!_card->IsActiveSelf()) return;
  _shown += Time::UnscaledDelta();
  Show();
}

void SaveFailureNotice::Follow() {
  _shown = Seconds{};
  Show();
}

void SaveFailureNotice::Show() {
  const bool failing = Engine::Current().IsSaveFailing();
  _card->SetActive(failing && _shown < kCardTime);
  _pill->SetActive(failing && _shown >= kCardTime);
}

}  // namespace pluck
