/*
 * Opens SDL's video, makes the window and its OpenGL ES 3 context, and answers for its size and
 * state. The constructor runs in a fixed order: driver and hints before `SDL_Init`, context
 * attributes before the window, and the hidden window shown only once it has its context, smallest
 * size and icon. What SDL hands out is kept in `State`, which exists before the first SDL call, so
 * a constructor that throws halfway still gives everything back.
 */
#include "platform/sdl/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/render/screen.h"
#include "platform/gles/graphics_error.h"

namespace pluck {
namespace {

// Of the desktop's height, leaving room for the title bar.
constexpr float kDefaultHeightShare = 0.9f;
constexpr Vec2Int kFallbackSize{540, 960};
constexpr Vec2Int kSmallestSize{180, 320};
constexpr int kDepthBits = 24;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value != '\0';
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void StartVideo(const std::string& applicationId) {
  // A driver named in the environment is left to SDL, with no look at the display variables.
  if (!IsSet("SDL_VIDEODRIVER")) {
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
      throw GraphicsError("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries the drivers in the order listed, so with both displays present Wayland comes first
    // and X11 is the fallback.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, x11 && wayland ? "wayland,x11" : (x11 ? "x11" : "wayland"),
                            SDL_HINT_OVERRIDE);
  }
  // The closing 0 keeps a value that the environment already has. SDL reads both as it starts the
  // driver, so they must be set before `SDL_Init`.
  setenv("SDL_VIDEO_X11_WMCLASS", applicationId.c_str(), 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", applicationId.c_str(), 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Pluck");
  // Otherwise SDL would catch SIGINT and SIGTERM and turn them into a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Touches must not come a second time as mouse events, since `WindowEvents` makes a finger of
  // the mouse as well.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    throw GraphicsError(fmt::format("Cannot open the display: {}", SDL_GetError()));
}

// Of the shape asked for, and no larger than the desktop has room for. Without a word from the display, as
// asked for.
std::optional<Vec2Int> FitToDisplay(Vec2 wanted) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return std::nullopt;
  // The smaller ratio rules, which keeps the shape, and 1 as the limit means that nothing is
  // enlarged. On a usable desktop of 1920x1080, 1080x1920 has the ratios 1.78 and 972 / 1920 =
  // 0.506, and becomes 547x972.
  const Vec2 fit = Vec2(desktop.w, kDefaultHeightShare * static_cast<float>(desktop.h)) / wanted;
  return glm::max(Vec2Int(glm::round(wanted * std::min({fit.x, fit.y, 1.0f}))), 1);
}

Vec2Int WindowSize(const std::optional<Vec2Int>& asked) {
  if (!asked) return FitToDisplay(kDesignSize).value_or(kFallbackSize);
  const Vec2Int fitted = FitToDisplay(*asked).value_or(*asked);
  if (fitted != *asked) {
    Log::Info(fmt::format("The window is {}x{} in place of {}x{}, so that it fits on the display.", fitted.x,
                          fitted.y, asked->x, asked->y));
  }
  return fitted;
}

void SetIcon(SDL_Window* window, const Assets& assets) {
  constexpr int kChannels = 4;
  const Sprite* icon = assets.Sprites.Find("brand/icon");
  if (!icon) return;
  const Vec2Int size = icon->Pixels;
  std::vector<std::uint32_t> pixels = icon->ReadPixels();
  for (std::uint32_t& pixel : pixels) {
    // A sprite is premultiplied; an icon isn't.
    auto rgba = std::bit_cast<std::array<std::uint8_t, kChannels>>(pixel);
    // With alpha 128, a stored 64 becomes 64 * 255 / 128 = 127. The divisor of at least 1 covers
    // clear pixels, and the cap covers a colour above its alpha.
    for (int c = 0; c < 3; ++c) rgba[c] = std::min(255, rgba[c] * 255 / std::max<int>(rgba[3], 1));
    pixel = std::bit_cast<std::uint32_t>(rgba);
  }
  // The surface borrows `pixels` without copying, so the vector must outlive it. SDL keeps its own
  // copy of the icon, so both can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, kChannels * 8,
                                                            size.x * kChannels, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

struct Window::State {
  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    // The context goes before the window it was made for, and SDL itself last. Either handle may
    // be null after a failed start.
    if (Context) SDL_GL_DeleteContext(Context);
    if (Surface) SDL_DestroyWindow(Surface);
    SDL_Quit();
  }

  SDL_Window* Surface = nullptr;
  SDL_GLContext Context = nullptr;
};

Window::Window(const Assets& assets, const WindowOptions& options) : _state(std::make_unique<State>()) {
  StartVideo(options.ApplicationId);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

  const Vec2Int wanted = WindowSize(options.Size);
  _state->Surface = SDL_CreateWindow(
      "Pluck", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  // A window that failed leaves the context null too, so the one check below covers both failures.
  if (_state->Surface) _state->Context = SDL_GL_CreateContext(_state->Surface);
  if (!_state->Context) {
    throw GraphicsError(
        fmt::format("The game needs OpenGL ES 3, which this machine lacks: {}", SDL_GetError()));
  }
  SDL_GL_SetSwapInterval(1);
  // A window fitted to less than the smallest size takes its own size as the limit, so that the
  // limit doesn't enlarge it.
  SDL_SetWindowMinimumSize(_state->Surface, std::min(kSmallestSize.x, wanted.x),
                           std::min(kSmallestSize.y, wanted.y));
  SetIcon(_state->Surface, assets);
  // SDL begins with it on, which brings up a keyboard on a touch screen.
  SDL_StopTextInput();
  SDL_ShowWindow(_state->Surface);
}

// Defined here because `unique_ptr` needs the whole of `State` to delete it.
Window::~Window() = default;

Vec2Int Window::Size() const {
  Vec2Int size;
  SDL_GetWindowSize(_state->Surface, &size.x, &size.y);
  // Never 0, since `WindowEvents` divides mouse positions by it.
  return glm::max(size, 1);
}

Vec2Int Window::PixelSize() const {
  Vec2Int size;
  SDL_GL_GetDrawableSize(_state->Surface, &size.x, &size.y);
  return size;
}

bool Window::IsMinimized() const {
  return (SDL_GetWindowFlags(_state->Surface) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Present() {
  SDL_GL_SwapWindow(_state->Surface);
}

}  // namespace pluck
