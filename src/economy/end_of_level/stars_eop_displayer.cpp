/*
 * Shows a win's stars as two rows of animators, three large stars and three small bonus ones.
 * OnBuild gives each star its own clip, timed by its turn; Display puts them all out and then
 * lights the rows one after the other through the `kIsOn` flag. The delay between flags and the
 * offset inside the clips add up, so the strikes come 0.2 s apart.
 */
#include "economy/end_of_level/stars_eop_displayer.h"

#include "core/audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kStarDelay = 100ms;
// Each star waits this much longer than the one before, so that their strikes are told apart.
constexpr float kStrikeSpacing = 0.1f;
constexpr const char* kIsOn = "IsOn";

// A star swoops down into its hollow, and strikes sparks.
Animator* AddStar(kit::Host parent, const Placement& placement, float tilt, int turn) {
  Node& spot = kit::Group(parent, "Star", placement).SetLocalRotation(AngleAxis(tilt, kForward));
  Node& glow = kit::Glow(spot, Centered({}, placement.Size * 1.9f)).GetNode().SetLocalScale(0);
  kit::Picture(spot, Fill(), "icons/star_empty");
  Node& lit = kit::Picture(spot, Fill(), "icons/star").GetNode().SetLocalScale(0);
  ParticleSystem& sparks = kit::StarBurst(spot, Centered({}, placement.Size * 2.0f));

  // For turn 2, t is 0.2: the star peaks at 0.34 s, strikes at 0.48 s and rests at 0.74 s, counted
  // from the start of its clip.
  const float t = kStrikeSpacing * static_cast<float>(turn);
  const AnimationClip swoop =
      AnimationClip()
          .Animate(lit, Channel::Scale,
                   {{t, 0}, {t + 0.14f, 1.7f}, {t + 0.3f, 0.86f}, {t + 0.42f, 1.08f}, {t + 0.54f, 1}})
          .Animate(lit, Channel::Turn, {{t, 70}, {t + 0.3f, 0}})
          .Animate(glow, Channel::Scale, {{t + 0.28f, 0}, {t + 0.4f, 1.3f}, {t + 0.7f, 1}})
          .Event(Seconds(t + 0.28f), [&sparks] {
            // Held by reference, which works because the sparks hang from the same spot that
            // carries the animator.
            sparks.Play();
            PlaySound(&SoundCatalogue::UIStarArrive);
          });
  return &spot.Add<Animator>()
              .AddState("Off")
              .AddState("On", swoop)
              .When(kIsOn, false, "Off")
              .When(kIsOn, true, "On");
}

}  // namespace

void StarsEOPDisplayer::OnBuild() {
  _starsAnimators = {AddStar(*this, Centered({-310, 0}, {290, 290}), 14, 0),
                     AddStar(*this, Centered({0, 70}, {370, 370}), 0, 1),
                     AddStar(*this, Centered({310, 0}, {290, 290}), -14, 2)};

  _x2Row = &kit::Group(*this, "Bonus", Centered({0, -210}));
  // Counting goes on from 3, so that the bonus strikes keep the rhythm of the main row.
  int turn = static_cast<int>(_starsAnimators.size());
  for (const float x : {-150.0f, 0.0f, 150.0f}) {
    _starsX2Animators.push_back(AddStar(*_x2Row, Centered({x, 0}, {140, 140}), 0, turn++));
  }
  kit::Term(*_x2Row, Centered({0, -100}, {800, 70}), kit::Style::Small.Sized(46).Colored(kit::Pink.Bright),
            "Rewards/HardBonus");
}

Task<> StarsEOPDisplayer::Display(int starsAmount, int x2StarsAmount) {
  // Light reaches a star only at its turn, so one lit by an earlier call would otherwise shine
  // until then.
  PutOut();
  _x2Row->SetActive(x2StarsAmount > 0);
  co_await Light(_starsAnimators, starsAmount);
  if (x2StarsAmount > 0) co_await Light(_starsX2Animators, x2StarsAmount);
}

void StarsEOPDisplayer::PutOut() const {
  for (Animator* star : _starsAnimators) star->SetBool(kIsOn, false);
  for (Animator* star : _starsX2Animators) star->SetBool(kIsOn, false);
}

// An amount of 2 gives on, on, off. The delay follows unlit stars too, so a row of three takes 300
// ms whatever the amount, and the task ends before the last swoop does.
Task<> StarsEOPDisplayer::Light(StarRow row, int amount) {
  for (Animator* star : row) {
    star->SetBool(kIsOn, amount-- > 0);
    co_await Delay(kStarDelay);
  }
}

}  // namespace Vaskel
