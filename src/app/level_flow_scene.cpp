#include "app/level_flow_scene.h"

#include "core/flow/level_manager.h"
#include "ui/game/darker_fade.h"
#include "ui/kit/basics.h"
#include "ui/layers.h"
#include "ui/screens/ui_camera.h"

namespace pluck {
namespace {

using namespace Vaskel;

constexpr Color kRedGlow = Color::Hex(0xFF2442);
// The glow's solid rim lies off the screen, so that only its soft part shows.
constexpr float kRedGlowOverhang = 44;

}  // namespace

void AddLevelFlow(Node& root) {
  auto& camera = *root.GetComponentInChildren<UICamera>();
  Image& dark =
      kit::Picture(camera.AddCanvas("DarkerFade", Layers::kDarkerFade), Fill(), "white", kit::Colors::Dim);
  dark.Fitting = Image::Fit::Stretch;
  auto& darkerFade = dark.GetNode().Add<DarkerFade>(dark);
  Image& redGlow = kit::Picture(camera.AddCanvas("RedGlow", Layers::kRedGlow),
                                Fill(Insets::All(-kRedGlowOverhang)), "shapes/vignette", kRedGlow);
  root.AddChild("LevelFlow").Add<LevelManager>(darkerFade, redGlow);
}

}  // namespace pluck
