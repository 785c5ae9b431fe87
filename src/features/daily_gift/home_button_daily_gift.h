// Offers today's gift again to a player who closed it without picking.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Vaskel {

class HomeButtonDailyGift : public Component {
 public:
  void RefreshVisuals();
  Task<> OnClick();

 private:
  void OnBuild() override;
  void OnStart() override;
  Task<> OnMenuBegin();
};

}  // namespace Vaskel
