#include "board/tray/tray_slot.h"

#include "engine/ui/image.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {
namespace {

// As shares of the pitch.
constexpr Vec2 kWellSize{0.95f, 0.99f};
constexpr float kCubeSize = 0.92f;
// The tray lies well below the camera's axis. A cube of full depth would show its top and a side there.
constexpr float kCubeDepth = 0.3f;

}  // namespace

void TraySlot::OnBuild() {
  _holder = &GetNode().AddChild("Holder", Fill());
  if (!IsOverflowSlot()) {
    ThemeSprite(_holder->AddChild<Image>("Well", Fill(), "ui/slot"), ThemeKey::difficulty_tray_slot);
  }
  _holder3D = &_holder->AddChild("Holder3D");
}

void TraySlot::FitTo(float pitch) {
  GetNode().SetSize(kWellSize * pitch);
  _holder3D->SetLocalScale(Vec3(1, 1, kCubeDepth) * kCubeSize * pitch);
}

}  // namespace Vaskel
