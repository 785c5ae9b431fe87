// The lucky die on the home view, with the time until its next free throw.
#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/task/task.h"
#include "ui/kit/home_button.h"

namespace Vaskel {

// It is hidden until the die is unlocked.
class HomeButtonDice : public Component {
 public:
  void RefreshVisuals();
  void OnClick();
  Node& OpenButton() const { return _parts->Button.GetNode(); }

 private:
  void OnBuild() override;
  void OnStart() override;
  void OnUpdate() override;
  void ShowTimeLeft();
  Task<> OnMenuBegin();

  std::optional<kit::HomeButtonParts> _parts;
  Node* _fx = nullptr;
  Animator* _idleIconAnimation = nullptr;
  Shaker* _shaker = nullptr;
  Seconds _textUpdateRemaining{};
};

}  // namespace Vaskel
