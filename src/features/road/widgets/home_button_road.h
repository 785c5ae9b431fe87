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

class HomeButtonRoad : public Component {
 public:
  void RefreshVisuals();
  void OnClick();

 protected:
  void OnBuild() override;
  void OnStart() override;

 private:
  Task<> OnMenuBegin();

  Label* _eventTitle = nullptr;
  Image* _icon = nullptr;
};

}  // namespace Vaskel
