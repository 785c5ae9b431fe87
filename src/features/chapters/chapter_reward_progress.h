// The win screen's chapter bar, which moves on by one level.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace Vaskel {

namespace kit {
class BarWidget;
}

// About 700 by 140.
class ChapterRewardProgress : public Component {
 public:
  void Setup(int forStage, int totalStages);
  // Its parent.
  void SetActive(bool isVisible) const { GetNode().Parent()->SetActive(isVisible); }
  // Hands `completed` back.
  Task<bool> Animate(int forStage, int totalStages, bool completed);

 protected:
  void OnBuild() override;

 private:
  kit::BarWidget* _slider = nullptr;
  Node* _chestIcon = nullptr;
};

}  // namespace Vaskel
