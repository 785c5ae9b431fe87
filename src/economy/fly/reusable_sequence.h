// One sequence for each node, so that a burst of requests doesn't pile tweens on it.
#pragma once

#include <map>

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Vaskel {

class ReusableSequence {
 public:
  // Not active for a node that has none.
  Sequence Get(const Node& key) const {
    const auto found = _sequences.find(&key);
    return found == _sequences.end() ? Sequence() : found->second;
  }

  // Kills the node's sequence and gives it a new one.
  Sequence Reset(const Node& key) {
    Get(key).Kill();
    std::erase_if(_sequences, [](const auto& entry) { return !entry.second.IsActive(); });
    return _sequences[&key] = Sequence(key);
  }

  void Remove(const Node& key) { _sequences.erase(&key); }

 private:
  // A sequence dies with its node, so a key that is stale can only lead to one that isn't active.
  std::map<const Node*, Sequence> _sequences;
};

}  // namespace Vaskel
