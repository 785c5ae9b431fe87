/*
 * Builds the start scene's canvas and sets the three pointers through which the handler later
 * hides, fills and fades its parts.
 */
#include "app/start_scene_handler.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/overlay_canvas.h"
#include "ui/kit/kit.h"

namespace pluck {
namespace {

namespace kit = Vaskel::kit;

constexpr Vec2 kLogoPosition{0, 170};

}  // namespace

void StartSceneHandler::OnBuild() {
  Node& canvas = AddOverlayCanvas(GetNode(), kOverlayOrder);
  // The group sits on the canvas itself, so one alpha fades everything below.
  _fadeCanvas = &canvas.Add<CanvasGroup>();
  kit::Backdrop(canvas);

  kit::Rays(canvas, Centered(kLogoPosition, {1500, 1500}), kit::Colors::Mist.WithAlpha(0.35f));
  kit::PopIn(kit::Picture(canvas, Centered(kLogoPosition, {960, 640}), "brand/logo").GetNode());
  kit::Sparkles(canvas, Centered(kLogoPosition, {1000, 1000}));

  // Bar and caption share this parent, so switching it off hides both.
  _sliderHolder = &kit::Group(canvas, "SliderHolder", At(Anchor::Bottom, {0, 400}));
  _loadingSlider = &kit::Bar(*_sliderHolder, Centered({0, 0}, {760, 68}));
  kit::Term(*_sliderHolder, Centered({0, -95}, {760, 80}), kit::Style::Number, "Start/Loading");
}

}  // namespace pluck
