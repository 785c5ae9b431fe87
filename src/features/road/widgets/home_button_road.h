// The home button that invites the player to the live road event, until they have joined it.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

struct RoadEventConfig;

class HomeButtonRoad : public Component {
 public:
  void RefreshVisuals();
  void OnClick();

 protected:
  void OnBuild() override;
  void OnStart() override;

 private:
  Task<> OnMenuBegin();
  // The clock may leave the run and come back while home stays open, and nothing else would tell.
  void FollowTheWindow();

  Label* _eventTitle = nullptr;
  Image* _icon = nullptr;
  // The event that it invites to, if shown.
  const RoadEventConfig* _shownEvent = nullptr;
  Task<> _following;
};

}  // namespace Vaskel
