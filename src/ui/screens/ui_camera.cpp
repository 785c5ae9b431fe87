#include "ui/screens/ui_camera.h"

#include <cmath>

#include "core/services/game_service_locator.h"
#include "engine/ui/canvas.h"

namespace Vaskel {
namespace {

// Narrow, so that cubes near the screen's edge aren't seen askew.
constexpr float kFieldOfView = 20;
// In world units.
constexpr float kCanvasHeight = 10;

}  // namespace

UICamera::UICamera() : Camera(kFieldOfView) {}

Node& UICamera::AddCanvas(std::string name, int order) {
  const float distance = kCanvasHeight / 2 / std::tan(glm::radians(kFieldOfView / 2));
  return GetNode().Parent()->AddChild<Canvas>(std::move(name), {}, *this, order, distance).GetNode();
}

void UICamera::OnCreate() {
  GameServiceLocator::Register(*this);
}

}  // namespace Vaskel
