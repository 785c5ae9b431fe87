// One stage in the road's list: its number on the lane, and its prize on a card.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

struct EmptyContext;
struct RoadStageRequirement;

struct RoadStageItemScrollWrapper {
  int Index = 0;
  const RoadStageRequirement* Data = nullptr;
  bool IsCurrent = false, IsCompleted = false, IsNotReached = false;
  bool IsFirst = false, IsLast = false;
  float Progress = 0;
};

// Its piece of the lane runs from its own number to just under the next.
class CellRoadVerticalInfo : public Component {
 public:
  static constexpr float kHeight = 190;

  explicit CellRoadVerticalInfo(EmptyContext& context) : _context(context) {}

  void UpdateContent(const RoadStageItemScrollWrapper& itemData);
  const RoadStageItemScrollWrapper& Data() const { return _data; }

 protected:
  void OnBuild() override;

 private:
  void BuildLane();
  void BuildCard();

  EmptyContext& _context;
  RoadStageItemScrollWrapper _data;
  Label* _numberTextNotReached = nullptr;
  Label* _numberTextReached = nullptr;
  Node* _numberBgNotReached = nullptr;
  Node* _numberCurrent = nullptr;
  Node* _numberCompleted = nullptr;
  Node* _lane = nullptr;
  Image* _progressSlider = nullptr;
  Image* _card = nullptr;
  Image* _rewardImage = nullptr;
  Label* _rewardAmount = nullptr;
  Node* _lock = nullptr;
  Node* _check = nullptr;
};

}  // namespace Vaskel
