// The points over the tray at which the magnet's cubes and glued pairs hover before they drop in.
#pragma once

#include <array>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace Vaskel {

class PresentationArea : public Component {
 public:
  struct Stop {
    Node& Holder;
    int Index;
  };

  // Shows that many holders, centred, and begins again from the first.
  void PrepareFor(int amount);
  // From left to right. Past the end, the last one again.
  Stop GetNextHolder();
  Node& GetCustomHolder(int index) const { return *_items.at(index); }

 private:
  static constexpr int kHolderCount = 3;

  void OnBuild() override;

  std::array<Node*, kHolderCount> _items{};
  int _pendingIndex = 0;
};

}  // namespace Vaskel
