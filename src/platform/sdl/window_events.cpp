/*
 * Empties SDL's event queue into `Input`, and keeps for itself only the close request, the focus,
 * the mouse button and the fingers now touching. `Pump` passes each event to `Handle`, which sorts
 * it to the key, mouse or touch method. Mouse and touch both end in `Push`, which turns a share of
 * the window into a place on the engine's screen.
 */
#include "platform/sdl/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/screen.h"
#include "platform/sdl/window.h"
#include "platform/standin/sheet.h"

namespace pluck {
namespace {

using enum TouchEvent::Kind;

// Real fingers are numbered from 1.
constexpr int kMouseFinger = 0;

}  // namespace

void WindowEvents::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
  // Done after the queue is empty, so the touches handled above are placed by the screen size set
  // before this call.
  Screen::Resize(_window.PixelSize());
}

void WindowEvents::Await(Seconds longest) {
  // The null leaves the event in the queue for the next `Pump`. Parts of a millisecond are
  // dropped: 16.9 ms waits 16, and less than 1 ms doesn't wait.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(longest / 1ms));
}

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: _closeRequested = true; break;
    case SDL_KEYDOWN: OnKey(event.key.keysym.sym, event.key.repeat != 0); break;
    case SDL_TEXTINPUT: Input::Current().PushText(event.text.text); break;
    case SDL_FINGERDOWN: OnTouch(Down, event); break;
    case SDL_FINGERMOTION: OnTouch(Move, event); break;
    case SDL_FINGERUP: OnTouch(Up, event); break;
    case SDL_MOUSEMOTION: OnMouse(Move, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        OnMouse(event.button.state == SDL_PRESSED ? Down : Up, event.button.x, event.button.y);
      }
      break;
    case SDL_WINDOWEVENT:
      // Without a window manager, nothing gives the focus back to a window that is shown again.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_RESTORED)
        _focused = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _focused = false;
        // Their lifting would go to another window.
        CancelFingers();
      }
      break;
    default: break;
  }
}

void WindowEvents::OnKey(int key, bool repeated) {
  // Ahead of the check for repeats, so that holding the key goes on deleting. Back and Enter act
  // once for each press.
  if (key == SDLK_BACKSPACE) Input::Current().Push(Key::Backspace);
  if (repeated) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Sheet::PressBack();
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Current().Push(Key::Enter);
}

void WindowEvents::OnMouse(TouchEvent::Kind kind, int x, int y) {
  // A mouse that moves with no button down is no finger, and a release counts only after a press.
  if (kind != Down && !_mouseDown) return;
  _mouseDown = kind != Up;
  // The half takes the middle of the mouse's unit, so that in a window 100 wide, x = 0 becomes
  // 0.005.
  Push(kind, kMouseFinger, (Vec2(x, y) + 0.5f) / Vec2(_window.Size()));
}

void WindowEvents::OnTouch(TouchEvent::Kind kind, const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A touchpad reports its fingers too, but they aren't on the screen.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // The number only grows, so a later touch doesn't take over that of an earlier one, even where
  // SDL uses its id again.
  if (kind == Down) _contacts.push_back({touch.touchId, touch.fingerId, ++_lastFinger});
  const auto contact = std::ranges::find_if(
      _contacts, [&](const Contact& c) { return c.Device == touch.touchId && c.Id == touch.fingerId; });
  // A move or lift whose beginning wasn't recorded is dropped.
  if (contact == _contacts.end()) return;
  Push(kind, contact->Finger, {touch.x, touch.y});
  if (kind == Up) _contacts.erase(contact);
}

void WindowEvents::CancelFingers() {
  for (const Finger& finger : Input::Current().Fingers()) {
    if (!finger.Up) Input::Current().Push(TouchEvent{Cancel, finger.Id, finger.Position});
  }
}

void WindowEvents::Push(TouchEvent::Kind kind, int finger, Vec2 place) {
  // SDL counts y from the top and the engine from the bottom. On a screen of 1080x1920, (0.25,
  // 0.25) becomes (270, 1440).
  Input::Current().Push(TouchEvent{kind, finger, Vec2(place.x, 1 - place.y) * Screen::Size()});
}

}  // namespace pluck
