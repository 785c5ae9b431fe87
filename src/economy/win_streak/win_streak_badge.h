// The small crown of a running win streak, which the home view's play button wears.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Image;
}

namespace Vaskel {

class WinStreakBadge : public Component {
 protected:
  void OnBuild() override;
  void OnEnable() override { Refresh(); }
  void OnStart() override { Refresh(); }

 private:
  void Refresh();

  Node* _holder = nullptr;
  Image* _image = nullptr;
};

}  // namespace Vaskel
