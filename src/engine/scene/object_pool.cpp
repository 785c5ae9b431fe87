/*
 * Reuses nodes built from prefabs. Idle nodes wait below an inactive shelf, listed by prefab name;
 * Spawn takes one or builds it there, and Despawn sends it back after a delay. A node without the
 * Pooled mark is destroyed instead.
 */
#include "engine/scene/object_pool.h"

#include "engine/base/app_local.h"
#include "engine/scene/world.h"
#include "engine/task/task.h"

namespace pluck {
namespace {

struct Pools {
  // Being inactive, it keeps whatever is put below it inactive, without touching the node's own
  // flag.
  Handle<Node> Shelf = World::Current().Root().AddChild("Pool").SetActive(false);
  std::map<std::string, std::vector<Handle<Node>>> Idle;
};

// Marks a node as the pool's.
class Pooled : public Component {
 public:
  Pooled(std::string prefabName, Vec3 scale) : _prefabName(std::move(prefabName)), _scale(scale) {}

  Vec3 Scale() const { return _scale; }

  Task<> ReturnAfter(Seconds delay) {
    // A node that was returned sooner, and may be in use again, isn't taken away by an older request.
    const int use = _use;
    co_await Delay(delay);
    auto& pools = AppLocal<Pools>();
    // The last test stops a node that is already on the shelf from being listed twice.
    if (use != _use || !pools.Shelf || GetNode().IsInside(*pools.Shelf)) co_return;
    // Outdates the other requests still waiting: two made at use 0 both hold 0, and the later one
    // finds 1 and stops.
    ++_use;
    GetNode().SetParent(*pools.Shelf, Keep::Local);
    pools.Idle[_prefabName].emplace_back(GetNode());
  }

 private:
  std::string _prefabName;
  Vec3 _scale;
  int _use = 0;
};

Node* TakeIdle(const std::string& prefabName) {
  auto& idle = AppLocal<Pools>().Idle[prefabName];
  // A listed node may have been destroyed meanwhile, or be about to go at the end of the frame.
  std::erase_if(idle, [](const Handle<Node>& node) { return !node || node->IsDestroyPending(); });
  if (idle.empty()) return nullptr;
  Node* node = idle.back().Get();
  idle.pop_back();
  return node;
}

}  // namespace

Node& Instantiate(const Prefab& prefab, Node& parent) {
  Node& node = parent.AddChild(prefab.Name);
  World::Current().Build([&] { prefab.Build(node); });
  return node;
}

Node& ObjectPool::Spawn(const Prefab& prefab, Node& parent, Vec3 position, Quat rotation) {
  Node* node = TakeIdle(prefab.Name);
  if (!node) {
    // Built on the shelf, so that its components don't come alive before it is placed. The scale
    // that the prefab gave it is noted for later uses.
    node = &Instantiate(prefab, *AppLocal<Pools>().Shelf);
    node->Add<Pooled>(prefab.Name, node->LocalScale());
  }
  // Switched off before it leaves the shelf and on again only when placed, so the enable hooks see
  // the final transform. Position and rotation are in world space, so they must follow the change
  // of parent.
  node->SetActive(false).SetParent(parent, Keep::Local);
  node->SetLocalScale(node->GetComponent<Pooled>()->Scale()).SetPosition(position).SetRotation(rotation);
  return node->SetActive(true);
}

void ObjectPool::Despawn(Node& node, Seconds delay) {
  if (auto* pooled = node.GetComponent<Pooled>()) {
    pooled->ReturnAfter(delay);
  } else {
    node.DestroyAfter(delay);
  }
}

}  // namespace pluck
