/*
 * Drives clips, animators and shakers on a Chest node with a Lid child by running frames for set
 * times and then reading the nodes' poses. Clips reach their targets by name or by reference, and
 * an animator chooses among its states by triggers and parameters.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/camera_shaker.h"
#include "engine/animation/shaker.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace pluck {
namespace {

class AnimationTest : public EngineTest {
 protected:
  // Declared before _lid, which is made as its child; members are initialized in this order.
  Node& _node = Root().AddChild("Chest");
  Node& _lid = _node.AddChild("Lid");
};

TEST_F(AnimationTest, AClipEndsInItsLastPoseAndCanBePutBackToItsFirst) {
  auto& image = _lid.Add<Image>();
  Node& gone = _node.AddChild("Gone");
  auto& animation = _node.Add<Animation>(AnimationClip()
                                             .Animate("Lid", Channel::Y, {{0, 10}, {1, 110}})
                                             .Animate(_lid, Channel::Alpha, {{0, 1}, {0.5f, 0}})
                                             .Animate(gone, Channel::Scale, {{0, 1}, {1, 2}}));
  animation.Play();
  // The clip still has a track for this node, and the other tracks must play on without it.
  gone.Destroy();
  RunFor(0.5s);
  // Half of the way from 10 to 110: 10 + 0.5 * 100 = 60.
  EXPECT_NEAR(_lid.AnchoredPosition().y, 60, 0.1f);
  RunFor(0.5s);
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_EQ(_lid.AnchoredPosition().y, 110);
  EXPECT_EQ(image.Alpha(), 0);

  animation.Reset();
  EXPECT_EQ(_lid.AnchoredPosition().y, 10);
  EXPECT_EQ(image.Alpha(), 1);
}

TEST_F(AnimationTest, ALoopRaisesEachEventOnceALapAndRestartsWhenEnabled) {
  std::string events;
  _node.Add<Animation>(
      AnimationClip().Event(0.5s, [&] { events += 'z'; }).Event(0s, [&] { events += 'a'; }).Looping(),
      Animation::Start::OnEnable);
  RunFor(1.2s);
  // The latest event gives the clip its length of 0.5 s, so 1.2 s hold a at 0, z and a at 0.5, and
  // z and a again at 1.0.
  EXPECT_EQ(events, "azaza");
  _node.SetActive(false);
  RunFor(1s);
  _node.SetActive(true);
  RunFor(0.4s);
  // Enabling begins a new lap with a, and 0.4 s stop short of z at 0.5 s.
  EXPECT_EQ(events, "azazaa");
}

TEST_F(AnimationTest, AnAnimatorReturnsFromATriggerToTheStateOfItsParameters) {
  auto& animator =
      _node.Add<Animator>()
          .AddState("Idle")
          .AddState("Lit", AnimationClip().Animate(_lid, Channel::Scale, {{0, 2}}))
          .AddState("Poke", AnimationClip().Animate(_lid, Channel::X, {{0, 0}, {0.5f, 50}}), Animator::kRest)
          .When("IsOn", true, "Lit");
  animator.SetBool("IsOn", true);
  EXPECT_EQ(_lid.LocalScale().x, 2);

  animator.SetTrigger("Poke");
  EXPECT_EQ(animator.CurrentStateLength(), 0.5s);
  RunFor(0.25s);
  // Setting a parameter during a triggered state must not cut that state short; the parameter
  // counts once Poke has run its 0.5 s.
  animator.SetBool("IsOn", true);
  EXPECT_EQ(animator.CurrentState(), "Poke");
  // Poke does not animate the scale, so the 2 that Lit had set must be undone on leaving Lit.
  EXPECT_EQ(_lid.LocalScale().x, 1);
  RunFor(0.25s);
  EXPECT_EQ(animator.CurrentState(), "Lit");
  EXPECT_EQ(_lid.AnchoredPosition().x, 0);

  _node.SetActive(false);
  // Changes made while the node is inactive are kept: Poke plays once it is active again, then the
  // cleared IsOn leads to Idle.
  animator.SetBool("IsOn", false);
  animator.SetTrigger("Poke");
  _node.SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "Poke");
  RunFor(0.5s);
  EXPECT_EQ(animator.CurrentState(), "Idle");

  EXPECT_THROW(animator.SetTrigger("Pkoe"), std::logic_error);
  EXPECT_THROW(animator.SetInteger("State", 1), std::logic_error);
}

TEST_F(AnimationTest, AnEventMayChangeItsAnimatorsState) {
  auto& animator = _node.Add<Animator>();
  animator
      .AddState("Open",
                AnimationClip().Event(0.1s, [&] { animator.Play("Picked"); }).Event(0.1s, [] { FAIL(); }),
                "Waiting")
      .AddState("Picked")
      .AddState("Waiting");
  RunFor(0.5s);
  EXPECT_EQ(animator.CurrentState(), "Picked");
}

TEST_F(AnimationTest, ShakesRunWhileTheGameIsPausedAndLeaveNothingOutOfPlace) {
  Time::SetScale(0);
  auto& shaker = _lid.SetLocalPosition({5, 6, 0}).Add<Shaker>();
  const auto& camera = _node.Add<Camera>(30.0f);
  _node.Add<CameraShaker>().Shake(0.5s, 0.2f, 9);
  shaker.Shake(0.35s);
  RunFrames(2);
  EXPECT_GT(_lid.LocalPosition().x, 10);
  EXPECT_GT(camera.ShakeOffset.x, 0.1f);
  // Starts again while the lid is displaced; the place to return to must stay 5, 6, 0 and not
  // become the shaken one.
  shaker.Shake(0.35s);
  RunFor(0.5s);
  EXPECT_EQ(_lid.LocalPosition(), Vec3(5, 6, 0));
  EXPECT_EQ(camera.ShakeOffset, Vec2(0));

  shaker.Shake(0.35s);
  RunFrames(2);
  // A position set from outside during a shake becomes the new resting place, and switching the
  // node off takes the offset away at once.
  _lid.SetLocalPosition({90, 0, 0});
  RunFrames(2);
  _lid.SetActive(false);
  EXPECT_EQ(_lid.LocalPosition(), Vec3(90, 0, 0));
}

}  // namespace
}  // namespace pluck
