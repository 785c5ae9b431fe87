/*
 * Builds the cube's nodes, resets it for a stage or for its return from the tray, and shows the
 * face and obstacle it was given. The tap box sits on the cube's own node and the picture hangs
 * under a separate holder, so the highlight and the punches scale the picture alone while the
 * flights scale the whole cube. Whether a tap counts depends on both the collider and
 * ObstacleInfo. SetFace has to come before InstantiateContent, which reads the linked symbol
 * without a null check.
 */
#include "board/cube/cube_element.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/cube/cube_debug_label.h"
#include "board/obstacles/obstacle_info.h"
#include "board/obstacles/sticky_handler.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "engine/animation/shaker.h"
#include "engine/base/random.h"
#include "engine/physics/box_collider.h"
#include "engine/render/cube_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

namespace Vaskel {
namespace {

// A little more than the cube, so that no tap slips through the gap between two.
constexpr Vec3 kTapSize{1.04f};
constexpr Vec3 kShakeReach{0.09f, 0.03f, 0};
constexpr std::size_t kDebugNameLength = 3;

// Under the picture, which a glow over the cube would wash out.
constexpr Color kHighlightBody = Color::Hex(0xFFD92E);
constexpr float kHighlightScale = 1.14f;
constexpr Seconds kHighlightSwell = 0.5s;

constexpr float kPunchScale = 0.85f;
constexpr Seconds kPunchIn = 0.05s;
constexpr Seconds kPunchOut = 0.2s;
// Cubes that are punched together give way one after another. The spread is shared between the two times.
constexpr Seconds kPunchSpread = 0.3s;
constexpr float kPunchDelayShare = 0.3f;
constexpr Vec3 kSmallPunchScale{0.6f, 0.9f, 0.9f};
constexpr Seconds kSmallPunchTime = 0.3s;

}  // namespace

CubeElement::CubeElement() : ObstacleInfo(std::make_shared<Vaskel::ObstacleInfo>(true)) {}

CubeElement::~CubeElement() = default;

void CubeElement::OnBuild() {
  _collider = &GetNode().Add<BoxCollider>(kTapSize);
  _rendererHolder = GetNode().AddChild("RendererHolder");
  _renderer = _rendererHolder->AddChild<CubeRenderer>("Renderer");
}

pluck::Shaker& CubeElement::Shaker() {
  // Added to the picture's node, so that a shake moves the picture and leaves the tap box where it
  // is.
  if (!_shaker) _shaker = _renderer->GetNode().Add<pluck::Shaker>(kShakeReach);
  return *_shaker;
}

StickyHandler& CubeElement::StickyWrapper() {
  if (!_stickyWrapper) {
    _stickyWrapper = &GetNode().AddChild<StickyHandler>("Sticky");
    _stickyWrapper->Switch(false, false);
  }
  return *_stickyWrapper;
}

void CubeElement::OnDestroy() {
  if (ObstacleInfo->Obstacle()) ObstacleInfo->Reset();
  // The slot's bump is driven by this cube's motion, so a cube destroyed halfway through it must
  // put the slot level itself.
  if (_state == CubeState::bouncing) LevelSlot();
}

void CubeElement::Setup(Vec3Int coords) {
  Place(coords);
  SetupForShape();
  ObstacleInfo->Reset();
}

void CubeElement::SetupForShape() {
  OpenFaces = kFaceCount;
  SetToDie = false;
  Mark = 0;
  SetInteractive(true);
}

void CubeElement::SetFace(const SymbolScriptableObject& symbol, int skinIndex) {
  _linkedSymbol = &symbol;
  _linkedSkinIndex = skinIndex;
}

void CubeElement::InstantiateContent() {
  if (const auto& content = _linkedSymbol->CustomContent) {
    _renderer->Face = content->Face;
    _renderer->Body = content->Body;
  } else {
    const SkinMetadata& skin = _linkedSymbol->FaceImageSkins.at(static_cast<std::size_t>(_linkedSkinIndex));
    const std::string_view name = _linkedSymbol->Name;
    // The last three characters, or the whole name if it is shorter: "Apple" starts at 5 - 3 = 2
    // and gives "ple", while "ab" starts at 2 - 2 = 0.
    const std::string_view ending = name.substr(name.size() - std::min(name.size(), kDebugNameLength));
    _renderer->Face = skin.FaceImage;
    SetDebugText(fmt::format("{0} : {1}", ending, skin.DebugIndex), false);
  }
  ObstacleInfo->ApplyVisuals();
}

void CubeElement::SetDebugText(std::string_view text, bool active) {
  // Only an active call creates the label. Passing false later does not hide it, but still updates
  // its text.
  if (active && !_debugText) _debugText = CubeDebugLabel::Attach(GetNode());
  if (_debugText) _debugText->SetText(text);
}

bool CubeElement::IsInteractible() const {
  return _collider->IsEnabled();
}

bool CubeElement::IsAvailable() const {
  return IsInteractible() && ObstacleInfo->IsAvailable();
}

void CubeElement::SetInteractive(bool isOn) {
  _collider->SetEnabled(isOn);
  // Switching back on does not bring the highlight back.
  if (!isOn) SwitchHighlight(false);
}

bool CubeElement::IsGlued() const {
  return ObstacleInfo->CollectBehaviour() == TrayCollectBehaviour::Sticky && !ObstacleInfo->IsDisabled();
}

bool CubeElement::PeekInteractive() {
  // Asked before the collider is looked at, so an obstacle shows its refusal even on a cube that
  // is not interactive.
  if (!ObstacleInfo->IsAvailable()) ObstacleInfo->ShowTapNotPossible();
  return IsAvailable();
}

Task<bool> CubeElement::TryCollect(CubeElement& cube, TrayCollectBehaviour collectBehaviour) {
  return ObstacleInfo->TryCollect(cube, collectBehaviour);
}

void CubeElement::SwitchHighlight(bool isActive) {
  StirBoard();
  if (!isActive) {
    // The rewind returns strength to 0, which restores the body colour and the scale. A kill alone
    // would leave the picture half golden and swollen.
    _highlightFX.RewindAndKill();
  } else if (!IsHighlighted()) {
    CubeRenderer& renderer = *_renderer;
    // The body colour is captured once, as the blend's start. The IsHighlighted check above
    // matters for this: a second start in mid-swell would capture a golden tint as the cube's own
    // colour.
    const auto show = [&renderer, body = renderer.Body](float strength) {
      renderer.Body = Lerp(body, kHighlightBody, strength);
      renderer.GetNode().SetLocalScale(Lerp(1.0f, kHighlightScale, strength));
    };
    _highlightFX = TweenFloat(renderer, 0, 1, kHighlightSwell, show)
                       .SetEase(Ease::InOutSine)
                       .SetLoops(kLoopForever, LoopType::Yoyo);
  }
}

CubePunch CubeElement::DoPunchScale(const Curve& fxDecreaseCurve) {
  const Seconds spread = kPunchSpread * CosmeticRandom().Value();
  const Seconds delay = spread * kPunchDelayShare;
  Node& picture = _renderer->GetNode();
  // The node owns it, so that it is not one of the motions that a flight cuts short.
  StirBoard();
  _punch = Sequence(GetNode());
  // The whole punch lasts 0.25 s plus the spread. With a spread of 0.15 s the delay is 0.045 s,
  // the squeeze 0.05 s and the return 0.305 s, 0.4 s in all.
  _punch.AppendInterval(delay)
      .Append(TweenScale(picture, kPunchScale, kPunchIn))
      .Append(TweenScale(picture, 1, kPunchOut + spread - delay).SetEase(fxDecreaseCurve));
  return {_punch, delay};
}

void CubeElement::DoSmallPunchScale() {
  StirBoard();
  // The squeeze is set at once, without a tween. OutBack then carries the picture slightly past
  // full size before it settles.
  Node& picture = _renderer->GetNode().SetLocalScale(kSmallPunchScale);
  TweenScale(picture, 1, kSmallPunchTime).SetEase(Ease::OutBack);
}

}  // namespace Vaskel
