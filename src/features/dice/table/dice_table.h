// The box in which the die is thrown, with its own camera and physics.
#pragma once

#include "features/dice/table/faces_cube.h"

namespace pluck {
class ParticleSystem;
}

namespace Vaskel {

class DiceThrower;

// It undoes the scale of the canvas that it is put on, so that its own units are the world's.
class DiceTable : public Component {
 public:
  // The die waits over the middle, and the camera is back on its orbit.
  void Reset();

  FacesCube& Die() const { return *_facesCube; }
  DiceThrower& Thrower() const { return *_diceThrower; }
  // Turning this takes the camera and the thrower round the table.
  Node& CameraCenteredPivot() const { return *_cameraCenteredPivot; }
  // The camera stands at the one, upright as it is, and looks at the other.
  Node& CamFollow() const { return *_camFollow; }
  Node& CamLookAt() const { return *_camLookAt; }
  ParticleSystem& SettleFX() const { return *_diceSettleFX; }

 private:
  void OnBuild() override;
  void OnLayout() override;
  void BuildBox();
  void BuildCameraRig();

  FacesCube* _facesCube = nullptr;
  DiceThrower* _diceThrower = nullptr;
  Node *_cameraCenteredPivot = nullptr, *_camFollow = nullptr, *_camLookAt = nullptr, *_camera = nullptr;
  Node* _shadow = nullptr;
  ParticleSystem* _diceSettleFX = nullptr;
};

}  // namespace Vaskel
