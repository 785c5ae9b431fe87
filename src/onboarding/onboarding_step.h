// Base of the lessons: when one may start, how it is remembered as done, and what it shows. See
// docs/lessons.md.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/flow_scope.h"
#include "engine/base/signal.h"
#include "onboarding/overlay/position_getter.h"

namespace Vaskel {

class BaseMenuScreen;
class GameStateEventSO;
struct Hint;
enum class TooltipType;

// A run of a lesson lasts from Activate to Complete or Abandon. Its waits, its subscriptions and whatever it
// shows end with it.
class OnboardingStep : public Object {
 public:
  static constexpr int kAnyLevel = -1;

  // Of its saved record, written out by each lesson so that renaming a class keeps what players have done.
  // Most are the class's first name.
  virtual std::string Key() const = 0;
  // It takes over the start-up, in place of the home view.
  virtual bool PreventStateChange() const { return false; }
  virtual int AtLevelIndex() const { return kAnyLevel; }
  // Passing its level makes it done.
  virtual bool DoneAfterLevel() const { return true; }
  virtual bool Done() const;
  virtual bool CanStart() const { return false; }
  virtual void Update(Seconds /*dt*/) {}
  // As it becomes the pending lesson, and as it stops being that.
  virtual void RegisterTriggers() {}
  virtual void RemoveTriggers() {}

  bool InProgress() const { return _run != nullptr; }
  // Returns PreventStateChange. A lesson that is in progress carries on as it was.
  bool Activate();
  // Ends the run and saves the record.
  void Complete();
  // Ends the run without a record, so the lesson starts afresh when it next can.
  void Abandon();

 protected:
  virtual Task<> ActivateLater() { co_return; }
  // However the run ends: gives back whatever it locked, hid or lit.
  virtual void GiveBack() {}

  // What ends with the run.

  Task<> Own(Task<> task);
  template <class... Args, class Function>
  void Listen(Signal<Args...>& signal, Function handler) {
    signal.Subscribe(_run.get(), std::move(handler));
  }
  // With a handler that takes nothing, and in place of any other that the run has for that signal.
  template <class... Args, class Function>
  void ListenOnce(Signal<Args...>& signal, Function handler) {
    Listen(signal, [this, &signal, handler] {
      StopListening(signal);
      handler();
    });
  }
  template <class... Args>
  void StopListening(Signal<Args...>& signal) {
    signal.UnsubscribeAll(_run.get());
  }
  void AtPrepare(GameStateEventSO& state, std::function<void()> handler);
  void AtBegin(GameStateEventSO& state, std::function<void()> handler);
  // For a lesson about the board: abandons it when the level is won, left or restarted.
  void KeepToThisAttempt();

  // What it shows. The screen is the game view, unless one is given.

  void ShowHint(Hint hint) const;
  void ShowHint(const BaseMenuScreen& screen, Hint hint) const;
  // At the title's place.
  void ShowTitle(const std::string& text) const;
  void ShowTitle(const std::string& text, TooltipType type) const;
  void PointAt(const BaseMenuScreen& screen, const Node& button) const;
  void PointAtBoard(PositionGetter point) const;
  void ShowSwipeHand() const;
  // Darkens and blocks everything but the button, explains it, and points at it. The box leaves in sight what
  // the text speaks of.
  void Spotlight(const BaseMenuScreen& screen, const Node& button, const std::string& text,
                 std::vector<Handle<const Node>> spokenOf = {}) const;
  void HideHand() const;
  void HideOverlay() const;

  static void Report(std::string_view number, std::string_view name);
  static int LevelIndex();
  bool IsAtItsLevel() const { return LevelIndex() == AtLevelIndex(); }
  // In active play, with no other state asked for.
  static bool IsPlaying();
  static const BaseMenuScreen& GameView();

 private:
  std::unique_ptr<FlowScope> _run;
  // Whether the record is saved, once that has been read.
  mutable std::optional<bool> _cachedDonePref;
};

// Until the node is active in the scene. It must last as long as its screen.
Wait UntilActive(const Node& node);

}  // namespace Vaskel
