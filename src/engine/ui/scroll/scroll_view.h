// A window on a longer node, which a finger drags. It glides on, and springs back from its ends.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/layout/axis.h"
#include "engine/ui/touch_area.h"

namespace pluck {

class ScrollView : public TouchArea {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical) : _axis(axis) {}

  // As wide as the view. Its length is set by hand, or by a layout group on it that fits its content.
  Node& Content() const { return *_content; }

  // How far it is scrolled from the top, or from the left. It passes the ends while it is pulled.
  float Offset() const { return _offset; }
  float MaxOffset() const;
  // Both stay within the ends and stop any glide. A finger interrupts the tween.
  void SetOffset(float offset);
  Tween ScrollTo(float offset, Seconds duration, Ease ease = Ease::OutQuad);

  Signal<> OnScrolled;

 protected:
  void OnBuild() override;
  void OnDisable() override { _velocity = 0; }
  bool Answers() const override { return GroupsAllowInteraction(); }
  bool Steals(const Finger& finger) const override;
  void OnPress(const Finger& finger) override;
  void OnHold(const Finger& finger, bool inside) override;
  void OnRelease(const Finger& finger, bool tapped) override;

  Axis GetAxis() const { return _axis; }
  float ViewLength() const { return GetNode().Size()[Along(_axis)]; }

 private:
  void OnUpdate() override;
  // Comes to a halt, and returns the nearest offset within the ends.
  float HaltFor(float offset);
  float Overshoot(float offset) const;
  void Drag(const Finger& finger);
  void Move(float offset);

  Axis _axis;
  Node* _content = nullptr;
  float _offset = 0;
  // Units a second.
  float _velocity = 0;
  bool _held = false;
  Vec2 _fingerPosition{0};
  Tween _scroll;
};

}  // namespace pluck
