/*
 * Checks the life of nodes and their placement: hook order, nested switching, failing updates,
 * signals, scene loading, new parents, anchors and pooling. Probe writes its hooks to a string
 * shared with the fixture, and Notes hands that string over and empties it, so a comparison covers
 * what happened since the last call. Switch changes another node from within its own hooks, which
 * nests one activation inside another. Starts and destructions wait for a frame, so the tests run
 * frames between acting and looking.
 */
#include <gmock/gmock.h>

#include "engine/base/signal.h"
#include "engine/render/screen.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "playtest/allocations.h"
#include "support/engine_test.h"

namespace pluck {
namespace {

// Notes each of its hooks.
class Probe : public Component {
 public:
  explicit Probe(std::shared_ptr<std::string> notes, bool withChild = false)
      : _notes(std::move(notes)), _withChild(withChild) {}
  void Hear() { Note("heard"); }

 private:
  void Note(std::string_view hook) { *_notes += fmt::format("{}.{} ", GetNode().Name(), hook); }
  void OnBuild() override {
    // Added before this probe's own note, which is why child.build comes before a.build.
    if (_withChild) GetNode().AddChild<Probe>("child", {}, _notes);
    Note("build");
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationQuit() override { Note("quit"); }

  std::shared_ptr<std::string> _notes;
  bool _withChild;
};

// Switches another node along with its own.
class Switch : public Component {
 public:
  explicit Switch(Node& other) : _other(other) {}

 private:
  void OnEnable() override { _other.SetActive(true); }
  void OnDisable() override { _other.SetActive(false); }

  Node& _other;
};

class SceneTest : public EngineTest {
 protected:
  std::string Notes() { return std::exchange(*_notes, {}); }

  // Shared, because the fixture's members are destroyed before its base, which holds the engine,
  // and probes that end with the engine still write here.
  std::shared_ptr<std::string> _notes = std::make_shared<std::string>();
};

TEST_F(SceneTest, HooksRunInOrderAndNothingComesAliveHalfBuilt) {
  Node& node = Root().AddChild<Probe>("a", {}, _notes, true).GetNode();
  // Though built first, the child is created and enabled after its parent.
  EXPECT_EQ(Notes(), "child.build a.build a.create a.enable child.create child.enable ");
  RunFrames(2);
  EXPECT_EQ(Notes(), "a.start child.start ");
  node.Child(0).SetActive(false).SetActive(true);
  RunFrames(1);
  _engine->Quit();
  // The child was switched off and on again, yet there is no second start.
  EXPECT_EQ(Notes(), "child.disable child.enable a.quit child.quit ");

  const Handle<Node> child = node.Child(0);
  node.Destroy();
  // Destroy takes effect with the next frame; until then the handle is valid and no hook has run.
  EXPECT_TRUE(child);
  RunFrames(1);
  EXPECT_EQ(Notes(), "a.disable child.disable a.destroy child.destroy ");
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(SceneTest, ASwitchWithinASwitchReachesEveryHookAndAgainAllocatesNothing) {
  Node& other = Root().AddChild<Probe>("other", {}, _notes).GetNode();
  Node& node = Root().AddChild("node");
  node.AddChild<Probe>("a", {}, _notes);
  node.AddChild<Switch>("switch", {}, other);
  node.AddChild<Probe>("b", {}, _notes);
  Notes();
  node.SetActive(false);
  node.SetActive(true);
  // The other node's hooks run in the midst of the outer switch, between a and b, and are not put
  // off until it ends.
  EXPECT_EQ(Notes(), "a.disable other.disable b.disable a.enable other.enable b.enable ");

  // Without the probes, which write their notes.
  Node& quiet = Root().AddChild("quiet");
  Node& behind = Root().AddChild("behind");
  // The two nodes switch each other, so a single SetActive runs back and forth between them and
  // must still come to an end.
  for (int i = 0; i < 40; ++i) behind.AddChild<Switch>("switch", {}, quiet);
  quiet.AddChild<Switch>("switch", {}, behind);
  const auto switchTwice = [&] {
    quiet.SetActive(false);
    quiet.SetActive(true);
  };
  // A first round and two frames let storage grow to the size needed, so the counted round has to
  // manage with what is there.
  switchTwice();
  RunFrames(2);
  const std::uint64_t before = AllocationCount();
  switchTwice();
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_TRUE(behind.IsActiveSelf());
}

TEST_F(SceneTest, AFailingUpdateDoesNotStopTheOthers) {
  struct Counter : Component {
    void OnUpdate() override {
      if (++Updates == 1) throw std::runtime_error("once");
    }
    int Updates = 0;
  };
  const auto& first = Root().Add<Counter>();
  auto& second = Root().Add<Counter>();
  RunFrames(2);
  second.SetEnabled(false);
  RunFrames(2);
  second.SetEnabled(true);
  RunFrames(1);
  // The first sees 2 + 2 + 1 frames and the second misses the middle two. The count rises before
  // the throw, so the failing frame is included, and one throw from each makes two faults.
  EXPECT_EQ(first.Updates, 5);
  EXPECT_EQ(second.Updates, 3);
  EXPECT_EQ(TakeFaults().size(), 2u);
}

TEST_F(SceneTest, ANotificationUsesTheListAsItStoodButSkipsTheDead) {
  auto& leaver = Root().AddChild<Probe>("leaver", {}, _notes);
  auto mortal = std::make_unique<Object>();
  auto signal = std::make_unique<Signal<>>();
  signal->Subscribe(&Root(), [&] {
    // Taken off the list during the call, leaver still hears this round, whereas mortal's callback
    // is dropped because its owner is gone. The signal is even destroyed while it is being
    // invoked.
    signal->Unsubscribe(&leaver, &Probe::Hear);
    EXPECT_FALSE(signal->Contains({&leaver, &Probe::Hear}));
    mortal.reset();
    signal.reset();
  });
  signal->Subscribe(&leaver, &Probe::Hear);
  signal->Subscribe(mortal.get(), [] { ADD_FAILURE() << "called after its owner went"; });
  // Throws away the notes from adding leaver, so that what follows holds the signal's effect
  // alone.
  Notes();
  signal->Invoke();
  EXPECT_EQ(Notes(), "leaver.heard ");
}

TEST_F(SceneTest, AHeldSceneIsBuiltOverFramesAndComesAliveWhenAllowed) {
  const auto step = [this](Node& root) { root.AddChild<Probe>("p", {}, _notes); };
  Scenes& scenes = Scenes::Current();
  scenes.Register("Old", {});
  scenes.Register("New", {step, step});
  scenes.Load("Old", LoadSceneMode::Additive);
  const auto load = scenes.Load("New", LoadSceneMode::Single, false);
  RunFrames(1);
  // After one frame half of the steps are built, and progress stands at half of 0.9.
  EXPECT_FLOAT_EQ(load->Progress, 0.45f);
  RunFrames(5);
  // Both steps are built, but without permission nothing is created or enabled, and the old scene
  // stays loaded although the mode is Single.
  EXPECT_EQ(Notes(), "p.build p.build ");
  EXPECT_TRUE(scenes.IsLoaded("Old"));

  load->AllowActivation = true;
  RunFrames(1);
  EXPECT_TRUE(load->IsDone);
  EXPECT_EQ(Notes(), "p.create p.enable p.create p.enable p.start p.start ");
  EXPECT_FALSE(scenes.IsLoaded("Old"));
}

TEST_F(SceneTest, ANodeKeepsItsWorldPlacementInANewParent) {
  Node& parent = Root().AddChild("parent", Centered({3, 4}, {100, 50}).WithPivot(Anchor::TopLeft));
  parent.SetLocalRotation(FromEuler({10, 50, 0})).SetLocalScale(0.01f);
  Node& cube = Root().AddChild("cube").SetLocalPosition({1, 2, 3}).SetLocalRotation(FromEuler({0, 0, 30}));
  cube.SetParent(parent);
  EXPECT_LT(glm::distance(cube.Position(), Vec3(1, 2, 3)), 1e-4);
  EXPECT_EQ(AngleBetween(cube.Rotation(), FromEuler({0, 0, 30})), 0);
  // The parent's scale of 0.01 must be made up for by 1 / 0.01 = 100 to keep the cube's size in
  // the world.
  EXPECT_NEAR(cube.LocalScale().x, 100, 1e-2);
}

TEST_F(SceneTest, AnchorsFollowTheScreenAtAnyShape) {
  auto& camera = Root().AddChild<Camera>("camera", {}, 20.0f);
  camera.GetNode().SetLocalPosition({1, 2, -30});
  Node& canvas = Root().AddChild<Canvas>("canvas", {}, camera, 0, 25.0f).GetNode();
  const Node& corner =
      canvas.AddChild("safe", Fill({.Top = 40})).AddChild("corner", At(Anchor::TopRight, {-100, -60}));
  for (const Vec2Int size : {Vec2Int(540, 960), Vec2Int(540, 1260), Vec2Int(720, 960)}) {
    Screen::Resize(size);
    RunFrames(1);
    // The corner is 100 canvas units in from the right and 60 + 40 = 100 down from the top, which
    // is 50 pixels each way at two units to a pixel.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(corner.Position())), Vec2(size) - 50.0f), 0.01f);
  }
}

TEST_F(SceneTest, ThePoolReusesANodeAndIgnoresAStaleReturn) {
  const Prefab prefab{"spark", [](Node& node) { node.SetLocalScale(2); }};
  Node& first = ObjectPool::Spawn(prefab, Root(), {1, 0, 0});
  ObjectPool::Despawn(first, 1s);
  // Returns the node at once while the return set for 1 s later is still pending.
  ObjectPool::Despawn(first.SetLocalScale(0));
  EXPECT_FALSE(first.IsActiveInHierarchy());

  const Node& second = ObjectPool::Spawn(prefab, Root(), {2, 0, 0});
  // Runs past the moment of the earlier delayed return, which must not take the node from its new
  // user.
  RunFor(2s);
  EXPECT_EQ(&second, &first);
  EXPECT_TRUE(second.IsActiveInHierarchy());
  // The scale of 0 with which the node was returned has given way to the prefab's 2.
  EXPECT_EQ(second.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace pluck
