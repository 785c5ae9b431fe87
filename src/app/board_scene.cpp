#include "app/board_scene.h"

#include <cmath>

#include "board/shape/camera_handler.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "board/tray/tray.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/game/fixed_effects_holder.h"
#include "ui/layers.h"
#include "ui/themes/theme_switcher.h"

namespace pluck {
namespace {

using namespace Vaskel;

// Until the first stage places it.
constexpr float kCameraDistance = 40;
constexpr float kTrayDistance = 34;
constexpr float kEffectsDistance = 10;
// So far off that a shake of the camera hardly moves it, and its margin covers what it does.
constexpr float kBackdropDistance = 180;
constexpr float kBackdropMargin = 12;
// In canvas units above the screen's middle. The tallest shapes just clear the combo meter; on the levels
// without one the board stands lower, and must still clear the tray.
constexpr float kShapeHeight = 98;

// Looking a little down lifts the shape on the screen by the same amount at every distance.
Quat CameraPitch() {
  const float focalLength = kDesignSize.y / 2 / std::tan(glm::radians(kBoardFieldOfView / 2));
  return AngleAxis(glm::degrees(std::atan(kShapeHeight / focalLength)), kRight);
}

Canvas& AddCanvas(Node& root, std::string name, Camera& camera, int order, float distance) {
  return root.AddChild(std::move(name)).Add<Canvas>(camera, order, distance);
}

void AddBackdrop(Node& root, Camera& camera) {
  Node& canvas = AddCanvas(root, "Backdrop", camera, Layers::kBackdrop, kBackdropDistance).GetNode();
  auto& image = canvas.AddChild<Image>("Image", Fill(Insets::All(-kBackdropMargin)), "ui/backdrop");
  image.Fitting = Image::Fit::Stretch;
  ThemeSprite(image, ThemeKey::difficulty_gameplay_bg);
}

}  // namespace

void BuildBoard(Node& root) {
  Node& rig = root.AddChild("CameraRig").SetLocalPosition(-kForward * kCameraDistance);
  auto& camera = rig.AddChild("GameCamera").SetLocalRotation(CameraPitch()).Add<Camera>(kBoardFieldOfView);
  AddBackdrop(root, camera);

  Canvas& trayCanvas = AddCanvas(root, "TrayCanvas", camera, Layers::kTray, kTrayDistance);
  trayCanvas.SharesCubePass = true;
  Canvas& effects = AddCanvas(root, "BoardEffects", camera, Layers::kBoardEffects, kEffectsDistance);
  effects.GetNode().Add<FixedEffectsHolder>();

  Node& boardNode = root.AddChild("Board");
  boardNode.Add<DrawLayer>(camera, Layers::kBoard);
  rig.Add<CameraHandler>(camera, boardNode, trayCanvas);
  auto& board = boardNode.Add<ShapeDisplayer>();
  boardNode.Add<ShapeInputHandler>(board.Holder(), camera);
  trayCanvas.GetNode().AddChild<Tray>("Tray", Fill());
}

}  // namespace pluck
