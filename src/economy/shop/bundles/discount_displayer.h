// The badge that says how much a bundle saves.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Label;
}

namespace Vaskel {

// It sizes its lettering by its node's height.
class DiscountDisplayer : public Component {
 public:
  // 0 hides the badge, and no other value brings it back.
  void Setup(int discount);
  void SetActive(bool isActive) { GetNode().SetActive(isActive); }

 protected:
  void OnBuild() override;

 private:
  Label* _labelParam = nullptr;
};

}  // namespace Vaskel
