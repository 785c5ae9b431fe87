// The fixed camera of the interface, and the canvases in front of it.
#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/render/camera.h"

namespace Vaskel {

// A service. While the scene is still being built, find it with root.GetComponentInChildren<UICamera>().
class UICamera : public Camera {
 public:
  UICamera();

  // A canvas beside the camera in the scene. `order` is one of ui/layers.h.
  Node& AddCanvas(std::string name, int order);

 protected:
  void OnCreate() override;
};

}  // namespace Vaskel
