// Reveals an explanation step by step: what to collect, an arrow, what that leads to, an arrow, the reward.
#pragma once

#include <functional>

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Vaskel {

class SequenceDisplayer : public Component {
 public:
  struct Parts {
    Node& CollectableHolder;
    Node& Arrow1;
    Node& TargetsHolder;
    Node& Arrow2;
    Node& RewardHolder;
  };

  explicit SequenceDisplayer(const Parts& parts) : _parts(parts) {}

  // A reveal that is still running stops, without its `onFinish`.
  void Play(std::function<void()> onFinish = {});

 private:
  void Reveal(Node& part, Seconds startAt, Seconds duration) const;

  Parts _parts;
  Sequence _seq;
};

}  // namespace Vaskel
