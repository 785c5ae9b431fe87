// A cube's flights and slides. Flights are worked out in the space of the slot that they are bound for, so
// that they stay true while a regroup moves the camera and the tray with it.
#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_info_sticky.h"
#include "board/obstacles/sticky_handler.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/tray/tray_slot.h"
#include "core/services/game_service_locator.h"
#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

// Every flight first pulls the cube out of the shape, towards the player.
constexpr float kPullOut = 1.5f;
constexpr Vec3 kSlotBump{0, -20, 0};  // Canvas units.

constexpr Seconds kFlightTrim = 0.075s;
constexpr Seconds kMergeLead = 0.075s;
constexpr Seconds kBumpTime = 0.075s;
// The cube has the tray's size a little before it lands.
constexpr Seconds kScaleLead = 0.05s;
constexpr float kScaleLeadShare = 0.2f;

// The magnet's cubes and glued pairs are shown large over the tray before they drop in.
constexpr float kPresentationLift = 0.5f;
constexpr float kPresentationScale = 2;
constexpr Seconds kToPresentation = 0.35s;
constexpr Vec3 kHoverRise{0, 0.2f, 0};
constexpr Seconds kDropTime = 0.15s;
constexpr Seconds kShrinkTime = 0.1s;
constexpr Seconds kDropBumpTime = 0.05s;

constexpr Seconds kMagnetHover = 0.45s;
constexpr Seconds kMagnetHoverStep = 0.1s;
constexpr Seconds kMagnetSettleTime = 0.1s;

constexpr Seconds kUnstickAt = 0.15s;
constexpr Seconds kStickyHoverAt = 0.45s;
constexpr Seconds kStickyHover = 0.3s;
constexpr Seconds kStickySecondHover = 0.35s;
constexpr Seconds kStickySettleTime = 0.15s;

constexpr Seconds kGravityTime = 0.4s;
constexpr Seconds kRevertTime = 0.25s;

// Where a cube will rest, whatever bump the slot is in.
Vec3 RestPosition(const TraySlot& slot) {
  // Holder3D's offset is applied directly to the slot's node, which leaves out the shift that a
  // bump gives to Holder.
  return slot.GetNode().TransformPoint(slot.Holder3D().LocalPosition());
}

}  // namespace

Sequence CubeElement::BeginMotion() {
  StirBoard();
  // The cube owns the sequence, which is how KillTweens in StopMotions finds it. Nothing is
  // stopped here, so a caller that must end earlier motions calls StopMotions first.
  return _motion = Sequence(*this);
}

void CubeElement::StirBoard() {
  if (Has<ShapeDisplayer>()) Get<ShapeDisplayer>().StirCube();
}

// All of them, not just the latest: one that outlived a flight would drag the cube out of its slot.
void CubeElement::StopMotions() {
  // This also takes a shift that is still waiting, since its delayed call belongs to the cube.
  KillTweens(*this);
  // With the bump's tween killed, nothing else would bring the holder back up.
  if (_state == CubeState::bouncing) LevelSlot();
  if (_rendererHolder) _rendererHolder->SetLocalScale(1);
}

void CubeElement::LevelSlot() {
  if (_cachedTraySlot) _cachedTraySlot->Holder().SetLocalPosition(Vec3(0));
}

Sequence CubeElement::TakeOff(TraySlot& slot) {
  // This must come before the slot and the state are overwritten: it needs the old state to see
  // that a bump was cut short, and the old slot to level it.
  StopMotions();
  _cachedTraySlot = slot;
  _state = CubeState::flying;
  Tr().SetParent(slot.GetNode());
  return BeginMotion();
}

Tween CubeElement::FlightPath(float lift, Vec3 worldTarget, Seconds duration) {
  // The parent is the slot only after TakeOff, so the path must be built after it. Both points are
  // worked out in world space and then converted. A cube at (2, 3, 4) with a lift of 0.5 passes
  // through (2, 3.5, 2.5) on its way to the target.
  const Node& space = *Tr().Parent();
  const Vec3 wayPoint = Tr().Position() + Vec3(0, lift, -kPullOut);
  return TweenLocalPath(Tr(),
                        {space.InverseTransformPoint(wayPoint), space.InverseTransformPoint(worldTarget)},
                        duration)
      .SetEase(Ease::InSine);
}

// The slot is looked up as the drop begins: the second cube of a pair may have pushed this one along.
void CubeElement::InsertHoverAndDrop(const Sequence& flight, const Node& presentationHolder, Seconds at,
                                     Seconds hover) {
  const Vec3 size = _cachedTraySlot->Holder3D().LocalScale();
  const Vec3 top = Tr().Parent()->InverseTransformPoint(presentationHolder.Position() + kHoverRise);
  const Tween drop(*this, kDropTime, [this]() -> Tween::Apply {
    // If BeginShift has redirected the flight, the parent is still the first slot while
    // _cachedTraySlot is the new one. The new rest point is therefore converted into the old
    // parent's space, and touchDown changes the parent afterwards.
    const Vec3 to = Tr().Parent()->InverseTransformPoint(RestPosition(*_cachedTraySlot));
    return [this, from = Tr().LocalPosition(), to](float t) { Tr().SetLocalPosition(Lerp(from, to, t)); };
  });
  // The growth to double size goes on through the hover, not just the approach. The rise and fall
  // take half the hover each, and the shrink of 0.1 s ends before the drop of 0.15 s does.
  flight.Insert(0s, FlightPath(kPresentationLift, presentationHolder.Position(), kToPresentation))
      .Insert(0s, TweenScale(Tr(), size * kPresentationScale, kToPresentation + hover))
      .Insert(at, TweenLocalMove(Tr(), top, hover / 2).SetLoops(2, LoopType::Yoyo))
      .Insert(at + hover, drop.SetEase(Ease::InBack))
      .Insert(at + hover, TweenScale(Tr(), size, kShrinkTime));
}

void CubeElement::InsertLanding(const Sequence& flight, Landing landing, Callback onFinish) {
  // Reads _cachedTraySlot when it runs, so a redirected cube lands in its new slot. From here on
  // the state is bouncing, which tells StopMotions and OnDestroy that the slot may need levelling.
  const auto touchDown = [this] {
    LevelSlot();
    Tr().SetParent(_cachedTraySlot->Holder3D());
    Tr().SetLocalPosition(Vec3(0)).SetLocalScale(1);
    _state = CubeState::bouncing;
  };
  // Two yoyo loops take depth from 0 to 1 and back, so the bump lasts twice BumpTime: 0.15 s for a
  // BumpTime of 0.075 s.
  const auto bump = [this](float depth) { _cachedTraySlot->Holder().SetLocalPosition(kSlotBump * depth); };
  flight.InsertCallback(landing.At, touchDown)
      .Insert(landing.At, TweenFloat(*this, 0, 1, landing.BumpTime, bump).SetLoops(2, LoopType::Yoyo))
      .Insert(landing.At, TweenLocalRotate(Tr(), kNoRotation, landing.SettleTime))
      .OnComplete([this, finish = std::move(onFinish)] {
        // Idle is set before the callback runs, so that a new motion begun inside it keeps its own
        // state.
        _state = CubeState::idle;
        if (finish) finish();
      });
}

Seconds CubeElement::AnimateFlyToTray(TraySlot& availableTray, const ShapeDisplayerConfiguration& config,
                                      Callback onFinish) {
  const Sequence flight = TakeOff(availableTray);
  const Node& rest = availableTray.Holder3D();
  const Vec3 target = RestPosition(availableTray);
  const Seconds atFullSpeed(glm::distance(Tr().Position(), target) / config.CubeFlySpeed);
  // The straight distance sets the time, though the path makes a detour. At a speed of 10, 6 units
  // take 0.6 - 0.075 = 0.525 s, and anything under 0.75 units is clamped to zero.
  const Seconds time = std::max(atFullSpeed - kFlightTrim, Seconds::zero());
  // The scale finishes 0.05 s early, or a fifth of the time early on flights under 0.25 s. For
  // 0.525 s it is done at 0.475 s; for 0.1 s, at 0.08 s.
  flight.Insert(0s, FlightPath(config.yOffset, target, time))
      .Insert(0s, TweenRotate(Tr(), rest.Rotation(), time))
      .Insert(0s, TweenScale(Tr(), rest.LocalScale(), time - std::min(time * kScaleLeadShare, kScaleLead)));
  InsertLanding(flight, {time, kBumpTime, kBumpTime}, std::move(onFinish));
  // The merge may start just before touchdown: a flight of 0.525 s returns 0.45 s.
  return std::max(time - kMergeLead, Seconds::zero());
}

Seconds CubeElement::AnimateFlyToTrayMagnet(TraySlot& availableSlot, const Node& presentationHolder,
                                            int index, Callback onFinish) {
  const Sequence flight = TakeOff(availableSlot);
  // Indices 0, 1 and 2 hover for 0.45, 0.35 and 0.25 s and land at 0.95, 0.85 and 0.75 s, so the
  // highest index lands first. An index above 4 would make the hover negative.
  const Seconds hover = kMagnetHover - kMagnetHoverStep * index;
  const Seconds landsAt = kToPresentation + hover + kDropTime;
  flight.Insert(0s, TweenRotate(Tr(), availableSlot.Holder3D().Rotation(), landsAt));
  InsertHoverAndDrop(flight, presentationHolder, kToPresentation, hover);
  InsertLanding(flight, {landsAt, kDropBumpTime, kMagnetSettleTime}, std::move(onFinish));
  return landsAt;
}

Seconds CubeElement::AnimateFlyToTraySticky(TraySlot& availableSlot, const Node& presentationHolder,
                                            bool delay, Callback onFinish) {
  const Sequence flight = TakeOff(availableSlot);
  const Seconds hover = delay ? kStickySecondHover : kStickyHover;
  // The first cube lands at 0.45 + 0.3 + 0.15 = 0.9 s and the delayed one at 0.95 s. The hover
  // starts 0.1 s after the cube reaches the holder at 0.35 s.
  const Seconds landsAt = kStickyHoverAt + hover + kDropTime;
  // Only the source cube runs the separation, so that a pair is not uncombined twice. It happens
  // at 0.15 s, while the cubes are still on their way up.
  if (const ObstacleInfoSticky* pair = ObstacleInfoSticky::Of(*this); pair && pair->IsSourceCube) {
    StickyWrapper().OrientToDefault();
    flight.InsertCallback(kUnstickAt, [this, partner = pair->NeighbourCube] {
      if (partner) StickyWrapper().UnCombine(*this, *partner);
    });
  }
  flight.Insert(0s, TweenRotate(Tr(), kNoRotation, kToPresentation));
  InsertHoverAndDrop(flight, presentationHolder, kStickyHoverAt, hover);
  InsertLanding(flight, {landsAt, kDropBumpTime, kStickySettleTime}, std::move(onFinish));
  return landsAt;
}

void CubeElement::AnimateShiftTrayTo(TraySlot& destinationTray, Seconds duration, Seconds delay, Ease ease,
                                     Callback onFinish) {
  // The callback is dropped too: onFinish is not called for a cube that is set to die.
  if (SetToDie) return;
  _waitingShift.Kill();
  if (delay <= Seconds::zero()) return BeginShift(destinationTray, duration, ease, std::move(onFinish));
  // The arguments are copied into the call because it runs after this method has returned.
  _waitingShift = DelayedCall(*this, delay, [=, this, destination = Handle(destinationTray)] {
    BeginShift(*destination, duration, ease, onFinish);
  });
}

void CubeElement::BeginShift(TraySlot& destination, Seconds duration, Ease ease, Callback onFinish) {
  // A glued cube must finish its flight to come unstuck, so the flight is bound for the new slot instead.
  if (_state == CubeState::flying && IsGlued()) {
    // Only the target changes: the flight keeps its parent and its timing, and reads this slot
    // when it drops and lands. The shift's own onFinish comes after duration, whether or not the
    // cube is down by then.
    _cachedTraySlot = destination;
    DelayedCall(*this, duration, std::move(onFinish));
    return;
  }
  // The order matters again: the old slot is levelled through the old _cachedTraySlot, and
  // LevelSlot below then does the same for the new one.
  StopMotions();
  _cachedTraySlot = destination;
  LevelSlot();
  _state = CubeState::shiftingTray;
  Tr().SetParent(destination.Holder3D());
  // Rotation and scale jump to their final values, and only the position is eased. A flight
  // without glue that is cut short here slides on from where it was.
  Tr().SetLocalRotation(kNoRotation).SetLocalScale(1);
  BeginMotion()
      .Append(TweenLocalMove(Tr(), Vec3(0), duration).SetEase(ease))
      .OnComplete([this, finish = std::move(onFinish)] {
        _state = CubeState::idle;
        if (finish) finish();
      });
}

Sequence CubeElement::AnimateFlyRevertToShape(Seconds delay, Vec3 localDestination, const Curve& flyEase) {
  // A shift left waiting would start later and pull the cube back into the tray.
  _waitingShift.Kill();
  // No completion handler is attached here, so the state stays flyingBack until a tray motion or
  // TeleportToTry sets it.
  _state = CubeState::flyingBack;
  return BeginMotion()
      .Insert(delay, TweenLocalMove(Tr(), localDestination, kRevertTime).SetEase(flyEase))
      .Insert(delay, TweenLocalRotate(Tr(), kNoRotation, kRevertTime))
      .Insert(delay, TweenScale(Tr(), 1, kRevertTime));
}

void CubeElement::AnimateGravityMove(Vec3 localPosition, const Curve& flyEase) {
  // The state is left alone, so a falling cube shows up in IsInMotion but not in State. A take-off
  // stops the fall, and the flight starts from the point reached.
  BeginMotion().Append(TweenLocalMove(Tr(), localPosition, kGravityTime).SetEase(flyEase));
}

void CubeElement::TeleportToTry(TraySlot& availableTray) {
  // Must run while the old slot and state are still in place, so that an interrupted bump is
  // levelled.
  StopMotions();
  _cachedTraySlot = availableTray;
  _state = CubeState::idle;
  Tr().SetParent(availableTray.Holder3D());
  Tr().SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation).SetLocalScale(1);
}

}  // namespace Vaskel
