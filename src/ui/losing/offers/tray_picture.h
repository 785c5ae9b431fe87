// The tray's cubes as a flat row, over a line on what a continue does with them.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace Vaskel {

class TrayPicture : public Component {
 public:
  static constexpr float kHeight = 432;

  // Copies the tray as it is now.
  void Refresh();

 protected:
  void OnBuild() override;

 private:
  Node* _row = nullptr;
};

}  // namespace Vaskel
