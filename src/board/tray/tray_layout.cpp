#include "board/tray/presentation_area.h"
#include "board/tray/tray.h"
#include "board/tray/tray_slot.h"
#include "economy/power_ups/tray_slot_extra_slot.h"
#include "engine/ui/image.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {
namespace {

constexpr int kCountedSlots = 7;
// The magnet may add three cubes to a tray that has room for one.
constexpr int kOverflowSlots = 2;

constexpr Vec2 kFramePosition{0, 367};
constexpr Vec2 kFrameSize{1052, 186};
// The frame's shadow lies under its lower edge, so its hollow is a little above its middle.
constexpr Placement kRow{.Position = {0, 4}, .Size = {1004, 0}};
constexpr Vec3 kPresentationPosition{0, 330, -300};

}  // namespace

void Tray::OnBuild() {
  _holder = &GetNode().AddChild("Holder", At(Anchor::Bottom, kFramePosition, kFrameSize));
  ThemeSprite(_holder->AddChild<Image>("Frame", Fill(), "ui/frame"), ThemeKey::difficulty_game_bar_frame);
  AddHighlight(*_holder);

  Node& row = _holder->AddChild("Slots", kRow);
  for (int i = 0; i < kCountedSlots; ++i) row.AddChild<TraySlot>("Slot");
  _traySlotExtraSlot = &row.AddChild<TraySlotExtraSlot>("ExtraSlot");
  for (int i = 0; i < kOverflowSlots; ++i) row.AddChild<TraySlot>("Overflow", {}, TraySlot::Kind::Overflow);

  _presentationHolder = &_holder->AddChild<PresentationArea>("PresentationArea");
  _presentationHolder->GetNode().SetLocalPosition(kPresentationPosition);
}

// The slots that are shown share the frame's width. The overflow slots stand on top of its right end, where a
// cube stays in sight for the moment before its match takes it.
void Tray::ArrangeSlots() {
  std::vector<TraySlot*> shown, overflow;
  for (TraySlot* slot : _holder->GetComponentsInChildren<TraySlot>()) {
    if (slot->IsAvailable()) (slot->IsOverflowSlot() ? overflow : shown).push_back(slot);
  }

  const float pitch = kRow.Size.x / static_cast<float>(shown.size());
  Vec2 position{-(kRow.Size.x + pitch) / 2, 0};
  const auto lineUp = [&](const std::vector<TraySlot*>& slots, Vec2 step) {
    for (TraySlot* slot : slots) {
      slot->FitTo(pitch);
      slot->GetNode().SetAnchoredPosition(position += step);
    }
  };
  lineUp(shown, {pitch, 0});
  lineUp(overflow, {0, pitch});
}

}  // namespace Vaskel
