// The box in the road's details that holds the list of stages.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Vaskel {

class ScrollViewRoadVerticalInfo;

class RoadVerticalDetails : public Component {
 public:
  ScrollViewRoadVerticalInfo& List() const { return *_list; }

 private:
  void OnBuild() override;

  ScrollViewRoadVerticalInfo* _list = nullptr;
};

}  // namespace Vaskel
