/*
 * Lays the whole life of a flying icon on the caller's sequence: pop, hover, bent flight, arrival
 * and release, each at a time counted from the sequence's start. ShowFractionsPopup splits an
 * amount into staggered flights through ShowReward3D, and their arrivals share one Tally to step
 * the label. Icons are taken and initialised during the call, while landing and release come later
 * through callbacks. The two bounces run on sequences of their own, kept for each node in
 * RunningBounces.
 */
#include "economy/fly/extensions_rewards_fly.h"

#include <algorithm>
#include <memory>

#include "economy/fly/reusable_sequence.h"
#include "engine/base/app_local.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

namespace Vaskel::ExtensionsRewardsFly {
namespace {

constexpr int kMaxTilt = 10;
constexpr float kMinExtraHover = 0.1f, kMaxExtraHover = 0.4f;
// The share of the hover spent popping, and the share of the pop's size at which the icon settles.
constexpr float kPopShare = 0.9f, kSettledScale = 0.9f;
constexpr Seconds kPopWithoutHover = 0.2s;
constexpr float kFlickShare = 0.6f;
constexpr float kMinBend = -2, kMaxBend = 1.5f;
constexpr float kStartMoveShare = 0.2f;
constexpr Seconds kLongestShrink = 0.1s;
constexpr Seconds kReleaseDelay = 0.2s;
constexpr int kPunchVibrato = 4;
constexpr float kTextJumpHeight = 30;
constexpr Seconds kTextJumpTime = 0.2s;

// Kept apart so that one node can punch and jump at the same time.
struct RunningBounces {
  ReusableSequence Punches, Jumps;
};

// OnInit runs before the icon is activated here, and the transform is set after it, so whatever a
// pool or OnInit left there is overwritten. At scale 0 the icon stays unseen until its pop begins.
Node& TakeIcon(const Flight& flight) {
  Node& icon = flight.Pool.Take ? flight.Pool.Take(flight.RewardPrefab, flight.InitialPosition, flight.Holder)
                                : NoPoolGetObject(flight.RewardPrefab, flight.InitialPosition, flight.Holder);
  if (flight.OnInit) flight.OnInit(icon);
  const auto tilt = static_cast<float>(CosmeticRandom().Range(-kMaxTilt, kMaxTilt));
  icon.SetActive(true).SetPosition(flight.InitialPosition).SetLocalScale(0);
  return icon.SetLocalRotation(AngleAxis(tilt, kForward));
}

// Returns how long the icon hovers before it sets off.
Seconds InsertPop(const Sequence& sequence, Node& icon, const Flight& flight, Seconds start) {
  const auto& settings = flight.Settings;
  const float settled = kSettledScale * settings.ScaleMultiplier;
  // Without a hover the flight sets off at once, and the icon still grows during its first 0.2 s.
  if (!settings.DoHoverDisplacement) {
    sequence.Insert(start, TweenScale(icon, settled, kPopWithoutHover).SetEase(Ease::OutCubic));
    return 0s;
  }

  Vec3 drift;
  for (int axis = 0; axis < 3; ++axis) {
    drift[axis] = CosmeticRandom().Range(settings.DisplaceMins[axis], settings.DisplaceMaxs[axis]);
  }
  const Seconds hover =
      settings.TimeHoverDelay + Seconds(CosmeticRandom().Range(kMinExtraHover, kMaxExtraHover));
  // With kCoins and a hover of 0.4 s, the icon grows to 1.3 in 0.36 s and settles to 1.17 in the
  // last 0.04 s.
  const Seconds pop = kPopShare * hover;
  sequence.Insert(start, TweenMove(icon, flight.InitialPosition + drift * settings.DisplaceMultiplier, hover))
      .Insert(start, TweenScale(icon, settings.ScaleMultiplier, pop).SetEase(Ease::OutCubic))
      .Insert(start + pop, TweenScale(icon, settled, hover - pop).SetEase(Ease::OutCubic));
  return hover;
}

void InsertSpins(const Sequence& sequence, Node& icon, const RewardFlySettingsScriptableObject& settings,
                 Seconds start, Seconds hover) {
  if (settings.Rotate) {
    const float turn = CosmeticRandom().Range(0, 2) == 0 ? -360.0f : 360.0f;
    sequence.Insert(start, TweenLocalRotateBy(icon, kUp * turn, hover + settings.MoveInterval));
  }
  if (settings.Flick) sequence.Insert(start, TweenLocalRotateBy(icon, kUp * 720.0f, kFlickShare * hover));
}

// The number on a counter as the pieces of one amount arrive.
struct Tally {
  int Shown;
  int Remaining;
  int Slice;
  int FlightsLeft;

  // The last piece takes whatever the rounded-down slices left over. For 20 added to 100 in 6
  // flights the slice is 3, so the label shows 103, 106, 109, 112, 115 and then 120.
  int Step() {
    const int piece = --FlightsLeft == 0 ? Remaining : std::min(Slice, Remaining);
    Remaining -= piece;
    return Shown += piece;
  }
};

}  // namespace

Node& NoPoolGetObject(const Prefab& prefab, Vec3 position, Node& holder) {
  return Instantiate(prefab, holder).SetPosition(position);
}

void NoPoolDestroyObject(Node& icon, Seconds delay) {
  icon.DestroyAfter(delay);
}

Seconds ShowReward3D(const Sequence& sequence, const Flight& flight, Seconds delay) {
  const auto& settings = flight.Settings;
  Node& icon = TakeIcon(flight);
  const Seconds start = settings.TimeOffset + delay;
  const Seconds hover = InsertPop(sequence, icon, flight, start);
  InsertSpins(sequence, icon, settings, start, hover);

  const float bend = CosmeticRandom().Range(kMinBend, kMaxBend) * settings.DisplaceMultiplier;
  // The midpoint is measured from the source, not from where the drift leaves the icon. A
  // multiplier of 0.4 shifts it by between 0.8 down and 0.6 up.
  const Vec3 middle = (flight.InitialPosition + flight.FinalPosition) / 2.0f + kUp * bend;
  const Seconds setOff = start + hover;
  sequence.Insert(
      setOff, TweenPath(icon, {middle, flight.FinalPosition}, settings.MoveInterval).SetEase(Ease::InQuart));
  if (flight.OnStartMove) {
    // InQuart has covered only 0.2^4 = 0.0016 of the path by then, so this comes as the movement
    // begins to show.
    sequence.InsertCallback(setOff + kStartMoveShare * settings.MoveInterval, flight.OnStartMove);
  }

  const Seconds arrival = setOff + settings.MoveInterval;
  if (settings.EndScaleTo0) {
    const Seconds shrink = std::min(settings.MoveInterval / 2, kLongestShrink);
    sequence.Insert(arrival - shrink, TweenScale(icon, 0.0f, shrink).SetEase(Ease::InExpo));
  }
  // The icon may be gone before it lands, so both callbacks test a handle. They copy the functions
  // they need, because the flight may be a local of the caller, as it is in ShowFractionsPopup.
  const Handle<Node> handle = icon;
  sequence.InsertCallback(arrival, [handle, onArrive = flight.OnArrive] {
    if (handle && onArrive) onArrive(*handle);
  });

  const Seconds release = arrival + settings.DespawnLater;
  sequence.InsertCallback(release, [handle, giveBack = flight.Pool.Release] {
    if (!handle) return;
    giveBack ? giveBack(*handle, kReleaseDelay) : NoPoolDestroyObject(*handle, kReleaseDelay);
  });
  // Should the sequence die with its counter, the icon must not hang in the air for ever.
  if (!flight.Pool.Release) NoPoolDestroyObject(icon, release + kReleaseDelay);
  return arrival - delay;
}

std::optional<Seconds> ShowFractionsPopup(const Sequence& sequence, const Flight& flight,
                                          Fractions fractions) {
  const auto& settings = flight.Settings;
  const int added = fractions.AddedAmount;
  // At most one icon for each unit: with kCoins, 5 fly as 5 icons and 100 as 12. An amount of zero
  // or less gives no flights, so the slice below must not divide by them, and the result is empty.
  const int flights = std::min(settings.MaxFractions, added);
  const auto tally = std::make_shared<Tally>(fractions.TotalAmountGet() - added, added,
                                             flights > 0 ? added / flights : 0, flights);
  const auto counter = std::make_shared<const Fractions>(std::move(fractions));

  std::optional<Seconds> firstArrival;
  for (int index = 0; index < flights; ++index) {
    Flight piece = flight;
    piece.OnArrive = [tally, counter, settings, index, onArrive = flight.OnArrive](Node& icon) {
      if (counter->DestinationText && settings.LabelAnimateMode == TextAnimateMode::ByFraction) {
        if (settings.DoTextFrameJump) {
          Node& jumper = counter->BounceOther ? *counter->BounceOther : counter->DestinationText->GetNode();
          SetIncrementBounceReusable(jumper, kTextJumpHeight, kTextJumpTime);
        }
        // Random hovers let pieces overtake one another, so the tally counts arrivals and not
        // indexes.
        counter->VisualAssignment(*counter->DestinationText, tally->Step());
      }
      if (counter->IconScaler) DoFrameScaleReusable(*counter->IconScaler, settings);
      if (onArrive) onArrive(icon);
      if (index == 0 && counter->OnFirstFractionFinish) counter->OnFirstFractionFinish();
    };
    const Seconds arrival = ShowReward3D(sequence, piece, settings.FractionDelay * index);
    if (index == 0) firstArrival = arrival;
  }

  sequence.OnComplete([counter] {
    // Ends on the total as it is now, which may have changed during the flights. VisualAssignment
    // must be set whenever there is a label.
    if (counter->DestinationText)
      counter->VisualAssignment(*counter->DestinationText, counter->TotalAmountGet());
    if (counter->OnFinish) counter->OnFinish();
  });
  return firstArrival;
}

void DoFrameScaleReusable(Node& scaler, const RewardFlySettingsScriptableObject& settings) {
  ReusableSequence& punches = AppLocal<RunningBounces>().Punches;
  // With kCoins a bounce lasts 0.15 s and pieces leave 0.025 s apart, so landings during a bounce
  // are skipped rather than restart it. The node is taken to rest at scale 1.
  if (punches.Get(scaler).IsActive()) return;
  punches.Reset(scaler)
      .Append(TweenPunchScale(scaler, Vec3(settings.IconBounce), settings.IconBounceDuration, kPunchVibrato))
      .OnComplete([&scaler] { scaler.SetLocalScale(1); });
}

void SetIncrementBounceReusable(Node& target, float height, Seconds duration,
                                std::function<void()> onFinish) {
  ReusableSequence& jumps = AppLocal<RunningBounces>().Jumps;
  // Reading the rest position in mid-jump would leave the node displaced afterwards. A skipped
  // call also drops its onFinish.
  if (jumps.Get(target).IsActive()) return;
  const Vec2 rest = target.AnchoredPosition();
  jumps.Reset(target)
      .Append(TweenAnchoredMove(target, rest + Vec2(0, height), duration / 2))
      .Append(TweenAnchoredMove(target, rest, duration / 2))
      .OnComplete(std::move(onFinish));
}

}  // namespace Vaskel::ExtensionsRewardsFly
