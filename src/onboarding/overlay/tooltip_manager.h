// The layer above the game on which lessons explain, point and block.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/services/game_actions_flags.h"
#include "onboarding/overlay/hand_indicator.h"
#include "onboarding/overlay/tooltip.h"

namespace pluck {
class Button;
class Camera;
class Canvas;
}  // namespace pluck

namespace Vaskel {

class Spotlight;

enum class HighlightType { None, FullBlocker, Round, RoundWithBlocker, Rectangle, RectangleWithBlocker };

struct Hint {
  // Without a text there is no box.
  std::optional<std::string> Text;
  // A position on the canvas. When it goes, the whole overlay does.
  PositionGetter At;
  bool ShowPointer = false;
  // Of what stands at the target, as a button: the pointer's tip stops at its edge rather than its middle.
  Vec2 TargetSize{0};
  // What the text speaks of, besides its target, and the title of its screen: the box covers none of it.
  std::vector<Handle<const Node>> LeaveInSight;
  // What the box keeps off too wherever there is room for that, as the top bar.
  std::vector<Handle<const Node>> RatherInSight;
  TooltipType Type = TooltipType::InstructionsOnTop;
  HighlightType Highlight = HighlightType::None;
  // Hides the overlay when it is raised. It must outlive the hint.
  ActionFlag<>* DoneAction = nullptr;
  // Run by the box's button, and by a tap on the full blocker.
  std::function<void()> ButtonDismiss;
  std::string CustomButtonTitle;
  // Of a rectangle.
  Vec2 HighlightSize;
  // Where the highlight is, if not at the box's target.
  PositionGetter HighlightAt;
  bool HighlightBlockerTransparent = false;
};

// A service. Its node fills the overlay canvas.
class TooltipManager : public Component {
 public:
  explicit TooltipManager(Camera& boardCamera) : _3dCamera(boardCamera) {}

  void ShowHint(Hint hint);
  // With `isUI` the getter gives positions on the canvas, otherwise in the board's space.
  void ShowHand(PositionGetter handPositionGetter, bool isUI, HandState handState);
  void SwitchHand(bool visible) { _handIndicator->Switch(visible); }
  void HideTooltipAndHighlight();
  void Hide();
  void OnTapAnywhere();

  // The point of the canvas that covers a point of the board.
  Vec3 WorldToCanvasPoint(Vec3 worldPosition) const;

  Vaskel::HandIndicator& HandIndicator() const { return *_handIndicator; }
  const Tooltip& ShownTooltip() const { return *_tooltip; }
  Canvas& ParentCanvas() const;
  Camera& Camera3D() const { return _3dCamera; }

 private:
  void OnBuild() override;
  void OnCreate() override;
  void OnLateUpdate() override { FollowTarget(); }
  void FollowTarget();
  void ForgetDoneAction();

  Camera& _3dCamera;
  Tooltip* _tooltip = nullptr;
  Button* _fullBackBlocker = nullptr;
  Spotlight *_roundHighlight = nullptr, *_rectangleHighlight = nullptr;
  Vaskel::HandIndicator* _handIndicator = nullptr;

  PositionGetter _tooltipPositionGetter, _customHighlightPositionGetter;
  ActionFlag<>* _doneAction = nullptr;
  std::function<void()> _currentOnContinueButtonAction;
};

}  // namespace Vaskel
