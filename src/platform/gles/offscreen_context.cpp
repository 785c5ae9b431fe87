/*
 * Makes an OpenGL ES context current without any EGL surface and gives it a RenderTarget to draw
 * into. The constructor sets up display, API and context in that order, then lets Resize create
 * the target. State owns the context and the target and takes them down in reverse.
 */
#include "platform/gles/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <array>
#include <optional>

#include "platform/gles/render_target.h"

namespace pluck {

struct OffscreenContext::State {
  EGLDisplay Display = EGL_NO_DISPLAY;
  EGLContext Context = EGL_NO_CONTEXT;
  std::optional<RenderTarget> Target;

  // The display is the whole process's, and stays open for other contexts.
  ~State() {
    // Deleting the target's OpenGL objects needs their context, so this precedes its release.
    Target.reset();
    if (Context == EGL_NO_CONTEXT) return;
    eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(Display, Context);
  }
};

OffscreenContext::OffscreenContext(Vec2Int size) : _state(std::make_unique<State>()) {
  constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  _state->Display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  // The bound API decides which kind of context eglCreateContext makes, so it is chosen first. If
  // either step fails, Context stays EGL_NO_CONTEXT and the check below throws.
  if (eglInitialize(_state->Display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
    _state->Context = eglCreateContext(_state->Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
  if (_state->Context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(_state->Display, EGL_NO_SURFACE, EGL_NO_SURFACE, _state->Context)) {
    // _state is already complete here, so ~State still destroys a context that was made but
    // couldn't become current.
    throw GraphicsError(
        fmt::format("OpenGL ES 3 is not available without a window (EGL error {:#x})", eglGetError()));
  }
  Resize(size);
}

OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::Resize(Vec2Int size) {
  std::optional<RenderTarget>& target = _state->Target;
  // A new target binds itself, so drawing goes to it at once. One that turns out incomplete is
  // kept, and asking for the same size again throws again.
  if (!target || target->Size() != size) target.emplace(size, RenderTarget::Format{});
  if (!target->IsComplete())
    throw GraphicsError(fmt::format("The graphics driver can't draw a picture of {}x{}", size.x, size.y));
}

}  // namespace pluck
