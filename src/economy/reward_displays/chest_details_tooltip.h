// Tells for a moment what a chest holds.
#pragma once

#include <span>

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Vaskel {

struct EconomyItemAmount;
class Tooltip;

// Its node fills the screen.
class ChestDetailsTooltip : public Component {
 public:
  // Under the chest, pointing at its lower edge. An empty chest shows nothing.
  void Show(std::span<const EconomyItemAmount> rewards, const Node& chest);
  void Hide();

 private:
  void OnBuild() override;

  Tooltip* _tooltip = nullptr;
  Tween _tooltipSeq;
};

}  // namespace Vaskel
