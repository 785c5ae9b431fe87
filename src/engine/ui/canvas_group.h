// Fades, and shuts off from touches, everything below its node.
#pragma once

#include "engine/scene/component.h"

namespace pluck {

class CanvasGroup : public Component {
 public:
  static constexpr ComponentTag kTag = ComponentTag::Group;
  ComponentTag Tag() const override { return kTag; }

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

  // Off: the buttons below still stop a finger, but don't answer it.
  bool Interactable = true;
  // Off: fingers pass through.
  bool BlocksRaycasts = true;

 private:
  void OnPrepareDraw(Painter& painter) const override;

  float _alpha = 1;
};

}  // namespace pluck
