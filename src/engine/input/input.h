// Fingers, the back key and typed text.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/base/time.h"

namespace pluck {

// Positions are screen pixels from the bottom left.
struct Finger {
  int Id = 0;
  Vec2 StartPosition, LastPosition, Position;
  Seconds Age{};
  // It came down, or lifted, in this frame.
  bool Down = false, Up = false;
  // Set as it lifts.
  bool IsTap = false, IsSwipe = false;
  bool StartedOverGui = false, IsOverGui = false;
};

struct TouchEvent {
  enum class Kind { Down, Move, Up, Cancel };

  Kind What = Kind::Down;
  int Finger = 0;
  Vec2 Position;
};

enum class Key { Back, Backspace, Enter };

class Input {
 public:
  // A finger that lifts sooner than this has tapped, or swiped if it went further than SwipeThreshold().
  static constexpr Seconds kTapThreshold = 0.35s;
  // In pixels.
  static float SwipeThreshold();

  static Input& Current();

  // Those on the screen, and those that lifted in this frame.
  std::span<const Finger> Fingers() const { return _fingers; }

  // Raised for every finger, after the interface has had its turn. The update comes each frame.
  Signal<const Finger&> OnFingerDown, OnFingerUpdate, OnFingerUp, OnFingerSwipe;
  Signal<Key> OnKey;
  // UTF-8.
  Signal<const std::string&> OnText;

  // For the platform. Events wait for the beginning of the next frame.
  void Push(const TouchEvent& event);
  void Push(Key key);
  void PushText(std::string text);

  // For the frame loop.
  void Dispatch();

 private:
  using Event = std::variant<TouchEvent, Key, std::string>;

  void Apply(const TouchEvent& event);
  void Apply(Key key) const { OnKey.Invoke(key); }
  void Apply(const std::string& text) const { OnText.Invoke(text); }
  void Land(const TouchEvent& event);
  void Lift(Finger& finger, bool cancelled) const;

  std::vector<Event> _events;
  std::vector<Finger> _fingers;
};

}  // namespace pluck
