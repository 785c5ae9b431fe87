// The bar of the stage that the player is on, between the item to collect and the stage's prize.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

namespace kit {
class BarWidget;
}
struct RoadEventConfig;
struct RoadEventInfo;
struct RoadStageRequirement;

// For a node about 170 high and at least 700 wide.
class RoadRewardProgress : public Component {
 public:
  enum class Heading { None, EventName };

  explicit RoadRewardProgress(Heading heading = Heading::None) : _heading(heading) {}

  // Shows the saved total, and returns where that stands. Before joining it shows the first stage.
  RoadEventInfo Setup();
  // Fills the bar once for each stage that the growth completes, and then as far as it reaches.
  Task<> AnimateAccumulated(int initialAmount, int increment);
  // Its parent.
  void SetActive(bool isVisible) const { GetNode().Parent()->SetActive(isVisible); }

  Node& RequirementIconTransform() const;
  Node& RewardIconTransform() const;

 protected:
  void OnBuild() override;

 private:
  void ShowStage(const RoadStageRequirement& stage, int items);
  void ShowCompleted();
  void InsertPassedStage(Seconds at, const RoadStageRequirement& stage);
  void InsertReachedStage(Seconds at, const RoadStageRequirement& stage, int items);

  Heading _heading;
  kit::BarWidget* _slider = nullptr;
  Image* _requirementIcon = nullptr;
  Image* _rewardIcon = nullptr;
  Label* _rewardAmount = nullptr;
  Label* _eventName = nullptr;
  Sequence _seq;
};

}  // namespace Vaskel
