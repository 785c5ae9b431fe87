// The button that turns the shape back to its nearest straight orientation.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace pluck {
class Button;
class CanvasGroup;
struct Finger;
}  // namespace pluck

namespace Vaskel {

class CompassHolder : public Component {
 public:
  void OnCompassClick();
  void Rebase();
  // On: lit and clickable after a moment. Off: dimmed at once.
  void SetFaded(bool isOn);
  void SetInteractable(bool isOn);

 private:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;
  void OnActivePlayBegin();
  void Hide();
  bool TurnsTheShape(const Finger& finger) const;

  Button* _compassButton = nullptr;
  CanvasGroup* _buttonVisuals = nullptr;
  bool _isAvailableForLevel = false;
  Sequence _seq;
};

}  // namespace Vaskel
