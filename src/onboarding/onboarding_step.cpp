/*
 * Carries what the lessons share: their saved record, their run and their access to the overlay.
 * Activate creates a run and starts the lesson's flow in it, and that run owns the tasks and state
 * handlers until Abandon resets it. Complete saves the record, abandons the run and tells the
 * manager, which may then start the next lesson. The helpers for hints and hands pass the step as
 * owner, so one call can hide what it has shown.
 */
#include "onboarding/onboarding_step.h"

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/tools/debug_log.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings_store.h"
#include "onboarding/lesson_overlay.h"
#include "onboarding/onboarding_manager.h"
#include "ui/game/view_game.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

LessonOverlay& Overlay() {
  return Get<OnboardingManager>().Overlay();
}

}  // namespace

bool OnboardingStep::Done() const {
  // The settings are asked once, and Complete updates the cached answer itself.
  if (!_cachedDonePref) _cachedDonePref = Ports::Current().Settings.Has(SavedKeys::LessonDone.With(Key()));
  // A lesson at index 4 that is done after its level counts as done from index 5 on, even if it
  // was never shown. A negative index ties it to no level.
  return *_cachedDonePref || (AtLevelIndex() >= 0 && DoneAfterLevel() && AtLevelIndex() < LevelIndex());
}

bool OnboardingStep::Activate() {
  if (!InProgress()) {
    DebugLog::MagentaText("Activated " + Key());
    // Must exist before the flow starts, since Own cancels a task that has no run to belong to.
    _run = std::make_unique<FlowScope>();
    Own(ActivateLater());
  }
  return PreventStateChange();
}

void OnboardingStep::Complete() {
  DebugLog::MagentaText("Done " + Key());
  Ports::Current().Settings.Set(SavedKeys::LessonDone.With(Key()), 1);
  // Set before the manager is told, or it would take this lesson for unfinished and choose it
  // again.
  _cachedDonePref = true;
  Abandon();
  Get<OnboardingManager>().OnStepCompleted();
}

void OnboardingStep::Abandon() {
  if (!InProgress()) return;
  // The run goes first, so that its flow can't show anything more once the overlay is hidden.
  _run.reset();
  HideOverlay();
  GiveBack();
}

// The task may have ended the run before its first wait.
Task<> OnboardingStep::Own(Task<> task) {
  if (_run) return _run->Own(task);
  task.Cancel();
  return task;
}

void OnboardingStep::AtPrepare(GameStateEventSO& state, std::function<void()> handler) {
  // Subscribed in the name of the run, not of the step, so a handler belongs to one attempt.
  state.SubscribePrepare(_run.get(), std::move(handler));
}

void OnboardingStep::AtBegin(GameStateEventSO& state, std::function<void()> handler) {
  state.SubscribeBegin(_run.get(), std::move(handler));
}

void OnboardingStep::KeepToThisAttempt() {
  auto& states = Get<StateMachine>();
  // At the end of the game, a restart or the menu the lesson stops without being saved as done, so
  // it can start again.
  for (GameStateEventSO* state : {&states.GameEnded, &states.StartingReset, &states.Menu}) {
    AtPrepare(*state, [this] { Abandon(); });
  }
}

void OnboardingStep::ShowHint(Hint hint) const {
  ShowHint(GameView(), std::move(hint));
}

void OnboardingStep::ShowHint(const BaseMenuScreen& screen, Hint hint) const {
  Overlay().ShowHint(*this, screen, std::move(hint));
}

void OnboardingStep::ShowTitle(const std::string& text) const {
  ShowTitle(text, TooltipType::InstructionsOnTop);
}

void OnboardingStep::ShowTitle(const std::string& text, TooltipType type) const {
  ShowHint({.Text = text, .At = Get<OnboardingManager>().AtTitle(), .Type = type});
}

void OnboardingStep::PointAt(const BaseMenuScreen& screen, const Node& button) const {
  Overlay().ShowHand(*this, screen, {.At = Following(button)});
}

void OnboardingStep::PointAtBoard(PositionGetter point) const {
  Overlay().ShowHand(*this, GameView(), {.At = std::move(point), .IsUI = false});
}

void OnboardingStep::ShowSwipeHand() const {
  // Has no target to follow, unlike the hands that tap.
  Overlay().ShowHand(*this, GameView(), {.State = HandState::Swipe});
}

void OnboardingStep::Spotlight(const BaseMenuScreen& screen, const Node& button, const std::string& text,
                               std::vector<Handle<const Node>> spokenOf) const {
  ShowHint(screen, {.Text = text,
                    .At = Following(button),
                    .ShowPointer = true,
                    .TargetSize = button.Size(),
                    .LeaveInSight = std::move(spokenOf),
                    .Highlight = HighlightType::RoundWithBlocker});
  // Hint and hand share owner and screen, so they make up one cue and come and go together.
  PointAt(screen, button);
}

void OnboardingStep::HideHand() const {
  Overlay().HideHand(*this);
}

void OnboardingStep::HideOverlay() const {
  Overlay().Hide(*this);
}

void OnboardingStep::Report(std::string_view number, std::string_view name) {
  VaskelManagerProxy::GameAnalyticsTutorialPerLevel(number, name, 1);
}

int OnboardingStep::LevelIndex() {
  return Get<PlayerData>().LevelIndexData.Value();
}

bool OnboardingStep::IsPlaying() {
  const auto& states = Get<StateMachine>();
  return states.IsStayingIn(states.ActivePlay);
}

const BaseMenuScreen& OnboardingStep::GameView() {
  return UIManager::GetScreen<ViewGame>();
}

Wait UntilActive(const Node& node) {
  // The node is held by reference and must outlive the wait.
  return WaitUntil([&node] { return node.IsActiveInHierarchy(); });
}

}  // namespace Vaskel
