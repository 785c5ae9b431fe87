// Turns what happens to the window into the running engine's input. The mouse is one more finger.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;

namespace pluck {

class Window;

class WindowEvents {
 public:
  explicit WindowEvents(const Window& window) : _window(window) {}

  // Hands over all that has happened, without waiting.
  void Pump();
  // Sleeps until something happens, or for that long.
  static void Await(Seconds longest);
  bool CloseRequested() const { return _closeRequested; }
  // Until another window takes the keyboard. Without a window manager, a window may never be given it.
  bool HasFocus() const { return _focused; }

 private:
  struct Contact {
    std::int64_t Device, Id;
    int Finger;
  };

  void Handle(const SDL_Event& event);
  void OnKey(int key, bool repeated);
  void OnMouse(TouchEvent::Kind kind, int x, int y);
  void OnTouch(TouchEvent::Kind kind, const SDL_Event& event);
  void CancelFingers();
  // `place` runs from (0, 0) at the window's top left to (1, 1).
  static void Push(TouchEvent::Kind kind, int finger, Vec2 place);

  const Window& _window;
  bool _closeRequested = false;
  bool _focused = true;
  bool _mouseDown = false;
  std::vector<Contact> _contacts;
  int _lastFinger = 0;
};

}  // namespace pluck
