/*
 * Builds the nodes of one slot and sizes them from the distance between neighbouring slots.
 */
#include "board/tray/tray_slot.h"

#include "engine/ui/image.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {
namespace {

// As shares of the pitch.
constexpr Vec2 kWellSize{0.95f, 0.99f};
constexpr float kCubeSize = 0.88f;

}  // namespace

void TraySlot::OnBuild() {
  _holder = &GetNode().AddChild("Holder", Fill());
  // An overflow slot has no well to be seen, but has both holders, so a cube can rest in it as in
  // any other.
  if (!IsOverflowSlot()) {
    ThemeSprite(_holder->AddChild<Image>("Well", Fill(), "ui/slot"), ThemeKey::difficulty_tray_slot);
  }
  _holder3D = &_holder->AddChild("Holder3D");
}

void TraySlot::FitTo(float pitch) {
  // At a pitch of 100 the slot is 95 wide and 99 high, and a cube in it has a scale of 88, which
  // leaves a margin around it.
  GetNode().SetSize(kWellSize * pitch);
  _holder3D->SetLocalScale(kCubeSize * pitch);
}

}  // namespace Vaskel
