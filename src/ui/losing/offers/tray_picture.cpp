/*
 * Draws the tray's cubes as a row of tiles that hop one after another. OnBuild makes the frame and
 * an empty row, and Refresh clears that row and fills it from the tray. The tiles don't follow the
 * tray afterwards, so a change in it needs another Refresh.
 */
#include "ui/losing/offers/tray_picture.h"

#include <algorithm>

#include "board/symbols/cube_set_key.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "ui/kit/kit.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {
namespace {

constexpr float kWidestPitch = 126;
// Parts of the pitch.
constexpr Vec2 kTileSize{0.95f, 1.04f};
constexpr float kFaceSize = 0.8f;
constexpr float kFaceLift = 0.04f;

// A wave runs along the row: the cubes want out.
constexpr float kHopHeight = 20;
constexpr float kHopSeconds = 0.36f, kHopGapSeconds = 0.07f, kFirstHopSeconds = 0.5f;
constexpr Seconds kWavePeriod = 2.6s;

// All sizes are parts of the pitch, so a crowded row shrinks evenly: at 126 the tile is 119.7 by
// 131.04 and the face 100.8. The face is the tile's child, so the hop carries it along.
void AddTile(Node& row, const CubeSetKey& kind, float x, float pitch, float hopAt) {
  Image& tile = kit::Picture(row, Centered({x, 0}, kTileSize * pitch), "ui/tile");
  Image& face = kit::Picture(tile, Centered({0, kFaceLift * pitch}, Vec2(kFaceSize * pitch)), {});
  const auto& custom = kind.Symbol->CustomContent;
  face.SetSprite(custom ? custom->Face
                        : kind.Symbol->FaceImageSkins.at(static_cast<std::size_t>(kind.SkinId)).FaceImage);
  if (custom) tile.SetColor(custom->Body);

  // For the third cube hopAt is 0.5 + 2 * 0.07 = 0.64, so it peaks at 0.82 and lands at 1.0, then
  // rests until the 2.6 s loop ends. The shared period keeps the cubes in step from loop to loop.
  const Curve hop{{0, 0}, {hopAt, 0}, {hopAt + kHopSeconds / 2, kHopHeight}, {hopAt + kHopSeconds, 0}};
  tile.GetNode().Add<Animation>(AnimationClip().Animate(Channel::Y, hop).Lasting(kWavePeriod).Looping(),
                                Animation::Start::OnEnable);
}

}  // namespace

void TrayPicture::OnBuild() {
  Image& frame =
      ThemeSprite(kit::Frame(*this, Band(Anchor::Top, -128, 190)), ThemeKey::difficulty_game_bar_frame);
  _row = &kit::Group(frame, "Cubes", Fill(Insets::Sides(26, 0)));
  ThemeTextColor(
      kit::Term(*this, Band(Anchor::Bottom, 108, 160, 70), kit::Style::Body.Sized(56), "Losing/SendBack"),
      ThemeKey::difficulty_text_description_color);
}

void TrayPicture::Refresh() {
  Extentions::DestroyChildren(*_row);
  const auto cubes = Get<Tray>().GetCubes();
  const auto count = static_cast<float>(cubes.size());
  // An empty tray counts as one here, which avoids a division by zero. A row 840 wide gives seven
  // cubes a pitch of 120, while three would get 280 and are held to 126.
  const float pitch = std::min(kWidestPitch, _row->Size().x / std::max(count, 1.0f));
  float place = 0;
  for (const Handle<CubeElement>& cube : cubes) {
    // Centres the row on 0: three cubes at a pitch of 126 stand at -126, 0 and 126.
    AddTile(*_row, CubeSetKey::Of(*cube), (place - (count - 1) / 2) * pitch, pitch,
            kFirstHopSeconds + place * kHopGapSeconds);
    ++place;
  }
}

}  // namespace Vaskel
