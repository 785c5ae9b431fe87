// A box of text or of items that points at its target, or a word of praise.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "onboarding/overlay/position_getter.h"

namespace pluck {
class Label;
}

namespace Vaskel {

enum class TooltipType {
  InstructionsOnTop,
  InstructionsUnder,
  InstructionsRight,
  Accolade,
  AccoladeCelebration
};

// Its node fills the screen, and the box stays inside that: one that has no room on the side asked for goes
// to the other side of its target. Without a pointer the box lies on the target itself.
class Tooltip : public Component {
 public:
  // An empty button title is "Continue".
  void Show(const std::string& text, PositionGetter atPositionGetter, bool showPointer, TooltipType type,
            std::function<void()> onContinueButton = {}, const std::string& customButtonTitle = {});
  // The items become the box's, which destroys them when it is given others.
  void Show(const std::vector<Node*>& items, Vec3 atPosition, bool showPointer, TooltipType type,
            std::function<void()> onContinue = {}, const std::string& customButtonTitle = {});
  void Hide();
  void OnContinueButtonPress();

  const Node& Box() const { return *_instructionHolder; }

 private:
  enum class Side { None, Above, Below, Right };

  void OnBuild() override;
  void OnLayout() override;
  void ShowTooltip(PositionGetter atPositionGetter, bool showPointer, TooltipType type,
                   std::function<void()> onContinue, const std::string& customButtonTitle);
  // Sizes the box round content of that size.
  void Enclose(Vec2 content);
  Side SideWithRoom(Vec2 target) const;
  void PlaceAt(Vec2 target);

  Node* _holder = nullptr;
  Node *_instructionHolder = nullptr, *_accoladeHolder = nullptr, *_accoladeCelebrationHolder = nullptr;
  Label *_contentInstruction = nullptr, *_contentAccolade = nullptr, *_contentAccoladeCelebration = nullptr;
  Node *_pointer = nullptr, *_topPointer = nullptr, *_leftPointer = nullptr;
  Node* _horizontalItemsHolder = nullptr;
  Node* _continueButton = nullptr;
  Label* _continueButtonTitle = nullptr;

  Sequence _seq;
  std::function<void()> _currentOnContinueButtonAction;
  PositionGetter _tooltipPositionGetter;
  Side _side = Side::None;
  bool _pointerDue = false;
  // How much of the way from the middle of the screen to the target the box goes, if it has the choice.
  float _lean = 0;
};

}  // namespace Vaskel
