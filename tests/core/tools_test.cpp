/*
 * Checks a set of small helpers that don't depend on one another: formatting and parsing of times,
 * scene and canvas helpers, the debug log, cancellation, the pair loader and the animation
 * delayer. The plain functions are called directly, while the rest run in a scene with services,
 * where frames are advanced by hand.
 */
#include "core/tools/animation_delayer.h"
#include "core/tools/cancellation_token.h"
#include "core/tools/debug_log.h"
#include "core/tools/extentions.h"
#include "core/tools/pair.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "support/services_test.h"

namespace Vaskel {
namespace {

using ToolsTest = ServicesTest;

TEST(Extentions, FormatTimeShowsTheTwoLargestUnits) {
  // A second unit of zero is left out: 86400 + 3000 is a day and 50 minutes, with no full hour, so
  // only "01d" is shown. The flag matters for whole minutes, where 120 gives "02:00" with it and
  // "02m" without. 59.9996 rounds up to a minute, and negative times count as zero.
  const std::tuple<double, bool, const char*> cases[] = {
      {90061, true, "01d 01h"}, {86400 + 3000, true, "01d"}, {3660, true, "01h 01m"}, {3659, true, "01h"},
      {125, false, "02:05"},    {120, false, "02m"},         {120, true, "02:00"},    {0, false, "00m"},
      {0, true, "00:00"},       {59.9996, true, "01:00"},    {-5, true, "00:00"}};
  for (const auto& [seconds, active, text] : cases) {
    EXPECT_EQ(Extentions::FormatTime(std::chrono::duration<double>(seconds), active), text);
  }
}

TEST(Extentions, DurationsParseOnlyInTheirOwnForm) {
  EXPECT_EQ(Extentions::TryParseDuration("01:01:30.250"), 1h + 90s + 250ms);
  EXPECT_EQ(Extentions::TryParseDurationInt("0:1:30"), 90s);
  // The full form needs two digits in each part and a fraction, while the short one takes single
  // digits and no fraction. What one form accepts, the other may refuse.
  for (const char* text : {"", "0:1:30", "24:00:00.000", "00:60:00.000", "0:001:30.000", "00:01:30.-10"}) {
    EXPECT_FALSE(Extentions::TryParseDuration(text)) << text;
  }
  for (const char* text : {"0:1", "0::30", "0:-1:30", "0:1:30.000"}) {
    EXPECT_FALSE(Extentions::TryParseDurationInt(text)) << text;
  }
}

TEST(Extentions, FlattensTextsAndMasks) {
  EXPECT_EQ(Extentions::FlattenText("Main Menu_Button"), "mainmenubutton");
  EXPECT_EQ(Extentions::GetLayer(1U << 31), 31);
}

TEST_F(ToolsTest, DestroyChildrenSparesTheListedOnes) {
  Node& parent = Root().AddChild("Parent");
  parent.AddChild("First");
  Node& kept = parent.AddChild("Kept");
  parent.AddChild("Last");
  Extentions::DestroyChildren(parent, {&kept});
  // The children are gone only once a frame has run.
  RunFrames(1);
  ASSERT_EQ(parent.ChildCount(), 1U);
  EXPECT_EQ(&parent.Child(0), &kept);
}

TEST_F(ToolsTest, TheCanvasPositionCoversTheWorldPoint) {
  // The cameras differ in place and field of view, so copying the world point across would miss.
  // The result must show at the same pixel through the interface camera, at the canvas's distance
  // of 8.
  auto& worldCamera = Root().AddChild("World camera").Add<Camera>(30.0f);
  auto& uiCamera = Root().AddChild("Interface camera").SetPosition({100, 0, 0}).Add<Camera>(60.0f);
  const auto& canvas = Root().AddChild("Canvas").Add<Canvas>(uiCamera, 0, 8.0f);
  const Vec3 point{1, -2, 20};
  const Vec3 onCanvas =
      uiCamera.WorldToScreenPoint(Extentions::GetCanvasPosition(point, worldCamera, canvas));
  EXPECT_LT(glm::distance(onCanvas, Vec3(Vec2(worldCamera.WorldToScreenPoint(point)), 8)), 0.01f);
}

TEST_F(ToolsTest, TheDebugLogFollowsTheSavedAdministratorSwitch) {
  DebugLog::MagentaText("release");
  Config().SetAdminDebug(true);
  Restart();
  // The switch is saved by now, but it is not followed until the services have started.
  DebugLog::MagentaText("too early");
  StartServices();
  DebugLog::MagentaText("x");
  Config().SetAdminDebug(false);
  DebugLog::MagentaText("release");

  EXPECT_TRUE(Logged("<color=#FF00FF>x</color>"));
  EXPECT_FALSE(Logged("release") || Logged("too early"));
}

TEST_F(ToolsTest, CancellingATokenSkipsOnlyTheWaitsThatHaveNotBegun) {
  CancellationToken token;
  // The token is a parameter and not a capture, because the lambda object is gone after this
  // statement while the coroutine goes on. The copy shares its state with the original, so
  // cancelling one is seen by the other.
  const Task<> flow = [](CancellationToken copy) -> Task<> {
    co_await copy.WaitIfNotCanceled(0.8s);
    co_await copy.WaitIfNotCanceled(5s);
  }(token);
  token.Cancel();
  // The first wait had begun and runs its full 0.8 seconds. The second is skipped, so the flow
  // ends then and not at 5.8.
  RunFor(0.8s - kFrame);
  EXPECT_TRUE(flow.IsRunning());
  RunFrames(1);
  EXPECT_FALSE(flow.IsRunning());
}

TEST_F(ToolsTest, TheFirstPairOfAKeyWins) {
  DictLoader<char, int> map;
  map.Load({{'z', 0}});
  // Load replaces what an earlier one left, so 'z' is gone.
  map.Load({{'a', 1}, {'b', 2}, {'a', 3}});
  EXPECT_EQ(map, (std::map<char, int>{{'a', 1}, {'b', 2}}));
  EXPECT_TRUE(Logged("Same key exists! - Check collection"));
}

TEST_F(ToolsTest, TheDelayerHoldsAnAnimationBack) {
  Node& node = Root().AddChild("Late");
  const auto& animation = node.Add<Animation>(AnimationClip().Animate(Channel::Turn, {{0, 0}, {1, 90}}),
                                              Animation::Start::OnEnable);
  node.Add<AnimationDelayer>();
  // The clip would play as soon as it is enabled; the delayer keeps it still for 0.2 seconds.
  RunFor(0.2s - kFrame);
  EXPECT_FALSE(animation.IsPlaying());
  RunFrames(1);
  EXPECT_TRUE(animation.IsPlaying());
}

}  // namespace
}  // namespace Vaskel
