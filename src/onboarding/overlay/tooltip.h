// A box of text or of items that points at its target, or a word of praise.
#pragma once

#include <string>
#include <utility>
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
// to the other side of its target. The tip of its pointer stands on the target, or on the edge of a target
// of some size, centred on it. Without a pointer the box lies on the target itself.
//
// It leaves in sight what it is told to (LeaveInSight), as well as its target: it takes the first side of the
// target from which it covers none of that, and where no side has room, it stands without its pointer at the
// nearest place that covers nothing of it. A text that finds no such place is tried once more on as few lines
// as the screen's width allows. On a screen too small for either, the box takes the place that covers least,
// and the least it can of what it only keeps clear of if there is room (the `rather` of LeaveInSight).
class Tooltip : public Component {
 public:
  // The pointer's art is 44 high, with its tip 41 down and its top 6 over the box's border: so its tip
  // stands kPointerReach beyond the box's edge.
  static constexpr Vec2 kPointerSize{64, 44};
  static constexpr float kPointerOverlap = 6;
  static constexpr float kPointerReach = 41 - kPointerOverlap;

  // An empty button title is "Continue".
  void Show(const std::string& text, PositionGetter atPositionGetter, bool showPointer, TooltipType type,
            std::function<void()> onContinueButton = {}, const std::string& customButtonTitle = {},
            Vec2 targetSize = {});
  // The items become the box's, which destroys them when it is given others.
  void Show(const std::vector<Node*>& items, Vec3 atPosition, bool showPointer, TooltipType type,
            std::function<void()> onContinue = {}, const std::string& customButtonTitle = {},
            Vec2 targetSize = {});
  // Until the next Show. Nodes that are gone or switched off count for nothing.
  void LeaveInSight(std::vector<Handle<const Node>> nodes, std::vector<Handle<const Node>> rather = {});
  void Hide();
  void OnContinueButtonPress();

  const Node& Box() const { return *_instructionHolder; }

 private:
  enum class Side { None, Above, Below, Right };

  void OnBuild() override;
  void OnLayout() override;
  void ShowTooltip(PositionGetter atPositionGetter, bool showPointer, TooltipType type,
                   std::function<void()> onContinue, const std::string& customButtonTitle, Vec2 targetSize);
  // From the target's middle to the box's near edge on that side.
  float Clearance(Side side) const;
  // The box's size round content of that size, and the box sized so.
  Vec2 Enclosing(Vec2 content) const;
  void Enclose(Vec2 content);
  Side SideWithRoom(Vec2 target) const;
  // Where the box goes, and from which side it points, if it points.
  struct Place {
    Side From = Side::None;
    Vec2 Middle{0};
  };
  struct Fit;
  Fit Measure(float width);
  void FitOnFewerLines();
  Place NextTo(Vec2 target, Side side, Vec2 half) const;
  Place Clear(Vec2 target);
  // The place where a box of that half size covers least, and how much it covers there.
  std::pair<Place, double> Search(Vec2 target, Vec2 half) const;
  // Of the box standing there over what it must leave in sight, the target weighing most, and what it
  // would rather leave in sight weighing least.
  double Covered(Vec2 middle, Vec2 half, const Rect& target) const;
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
  // On the canvas.
  Vec2 _targetSize{0};
  // How much of the way from the middle of the screen to the target the box goes, if it has the choice.
  float _lean = 0;
  // The first _mustStayInSight of them must, the rest had rather.
  std::vector<Handle<const Node>> _inSight;
  std::size_t _mustStayInSight = 0;
  // Their rectangles on this node as the box was last placed, and as they are now.
  std::vector<Rect> _inSightRects, _seenRects;
  // The text's width and size as it was shown, and on as few lines as the screen allows, if that is fewer.
  struct Fit {
    float Width = 0;
    Vec2 Content{0};
  };
  std::vector<Fit> _fits;
  // The fits on fewer lines are measured only once a box needs them.
  bool _fewerLinesDue = false;
  Vec2 _placedTarget{0};
  bool _placeDue = true;
  Place _placed;
};

}  // namespace Vaskel
