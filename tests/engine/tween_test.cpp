/*
 * Checks easing curves by their values, and tweens by moving a node and reading its position after
 * a given time. The fixture's MoveTo is linear, so the expected positions follow from plain
 * proportion. Callbacks add to one string, which records both whether and in what order they ran.
 */
#include <gmock/gmock.h>

#include "engine/base/app_local.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace pluck {
namespace {

class TweenTest : public EngineTest {
 protected:
  float X() const { return _node.LocalPosition().x; }
  Tween MoveTo(float x, Seconds duration) {
    return TweenLocalMoveX(_node, x, duration).SetEase(Ease::Linear);
  }

  Node& _node = Root().AddChild("node");
  std::string _calls;
};

TEST(Ease, HasTheStandardShapes) {
  const std::tuple<Ease, float, float> kCases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InSine, 0.5f, 0.2929f},
      {Ease::InBack, 0.5f, -0.0877f},     {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::InOutQuint, 0.25f, 0.0156f}, {Ease::OutBounce, 0.5f, 0.7656f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InExpo, 0, 0}};
  for (const auto& [ease, t, expected] : kCases)
    EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3) << static_cast<int>(ease);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershoot) {
  // A steep rise followed by a flat stretch is where a smooth curve would swing above 1.
  const Curve curve{{0, 0}, {0.1f, 1}, {1, 1}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
  for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1.0001f);
}

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEasesOutByDefault) {
  TweenLocalMoveX(_node, 20, 1s).SetDelay(0.5s);
  RunFor(0.25s);
  _node.SetLocalPosition({10, 0, 0});
  RunFor(0.75s);
  // Half a second into the move OutQuad gives 0.75, so x is 10 + 10 * 0.75 = 17.5. A start read at
  // creation would give 15.
  EXPECT_NEAR(X(), 17.5, 1e-3);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderEvenWithinOneFrame) {
  Sequence(_node)
      .Append(MoveTo(10, 1s))
      .AppendCallback([&] { _calls += fmt::format("a{}", X()); })
      .Append(MoveTo(30, 0.1s).SetLoops(2, LoopType::Yoyo))
      .InsertCallback(0s, [&] { _calls += "first"; })
      .OnComplete([&] { _calls += fmt::format("b{}", X()); })
      .Complete();
  RunFrames(2);
  // The yoyo goes to 30 and back to the 10 where it began, which it can know only after the first
  // move has ended. The callback inserted at 0 s runs first though it was added last.
  EXPECT_EQ(_calls, "firsta10b10");
}

TEST_F(TweenTest, ALoopingSequenceCallsBackOnceForEachPlay) {
  Sequence(_node).Append(MoveTo(10, 0.5s)).AppendCallback([&] { _calls += "x"; }).SetLoops(3);
  RunFor(0.75s);
  // 0.75 s is halfway through the second play, which started from 0 again.
  EXPECT_NEAR(X(), 5, 1e-3);
  RunFor(2s);
  EXPECT_EQ(_calls, "xxx");
  EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(TweenTest, KillStopsInPlaceAndRewindGoesBack) {
  const Tween killed = MoveTo(10, 1s).OnComplete([&] { _calls += "done"; });
  RunFor(0.5s);
  killed.Kill();
  // Starts from the 5 where the killed tween stopped. After 2.2 s it is in its fifth pass at about
  // 23, and rewinding brings it back to 5.
  const Tween endless = MoveTo(50, 0.5s).SetLoops(kLoopForever, LoopType::Yoyo);
  RunFor(2.2s);
  endless.RewindAndKill();
  RunFor(1s);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_EQ(_calls, "");
}

TEST_F(TweenTest, ASequenceOutlivesATargetButNotItsOwner) {
  Node& doomed = Root().AddChild("doomed");
  Sequence(_node).Append(TweenScale(doomed, 2, 1s)).AppendCallback([&] { _calls += "kept"; });
  // Destroys its own owner from inside a callback at half time, so the move stops at 5 and the
  // last callback is lost.
  Sequence(doomed).Append(MoveTo(10, 1s)).InsertCallback(0.5s, [&] { doomed.Destroy(); }).AppendCallback([&] {
    _calls += "lost";
  });
  RunFor(2s);
  EXPECT_EQ(_calls, "kept");
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_EQ(AppLocal<TweenRunner>().LiveTweens(), 0u);
}

TEST_F(TweenTest, APathPassesThroughItsPointsAndAPunchComesHome) {
  TweenPath(_node, {{1, 1, 0}, {2, 0, 0}}, 1s).SetEase(Ease::Linear);
  TweenPunchScale(_node, Vec3(0.5f), 1s, 4);
  RunFor(0.1s);
  EXPECT_NEAR(_node.LocalScale().x, 1.5, 1e-3);
  RunFor(0.4s);
  EXPECT_LT(glm::distance(_node.Position(), Vec3(1, 1, 0)), 1e-3);
  RunFor(0.5s);
  // Compared exactly, so the last step has to land on the end value itself.
  EXPECT_EQ(_node.Position(), Vec3(2, 0, 0));
  EXPECT_EQ(_node.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace pluck
