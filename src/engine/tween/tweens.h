// The usual tweens. Each reads its start value when it begins to play.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pluck {

// From what `get` gives to `to`, through `set`. T is a float, a vector or a colour.
template <class T, class Getter, class Setter>
Tween TweenTo(const Object& target, Getter get, Setter set, T to, Seconds duration) {
  return Tween(target, duration, [=]() -> Tween::Apply {
    return [from = T(get()), to, set](float t) { set(Lerp(from, to, t)); };
  });
}

Tween TweenFloat(const Object& target, float from, float to, Seconds duration,
                 std::function<void(float)> set);
Tween TweenInt(const Object& target, int from, int to, Seconds duration, std::function<void(int)> set);
Tween DelayedCall(const Object& owner, Seconds delay, std::function<void()> call);

// Of anything that has an alpha or a colour: an image, a label, a canvas group.
template <class Target>
Tween TweenAlpha(Target& target, float to, Seconds duration) {
  return TweenTo(
      target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, to, duration);
}
template <class Target>
Tween TweenColor(Target& target, Color to, Seconds duration) {
  return TweenTo(
      target, [&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); }, to,
      duration);
}

Tween TweenMove(Node& node, Vec3 to, Seconds duration);
Tween TweenMoveX(Node& node, float to, Seconds duration);
Tween TweenMoveY(Node& node, float to, Seconds duration);
Tween TweenLocalMove(Node& node, Vec3 to, Seconds duration);
Tween TweenLocalMoveX(Node& node, float to, Seconds duration);
Tween TweenLocalMoveY(Node& node, float to, Seconds duration);
Tween TweenAnchoredMove(Node& node, Vec2 to, Seconds duration);
// A Catmull-Rom spline in world space from where the node is through `points`, at an even speed.
Tween TweenPath(Node& node, std::vector<Vec3> points, Seconds duration);
// The same in the parent's space.
Tween TweenLocalPath(Node& node, std::vector<Vec3> points, Seconds duration);

// By the shortest way.
Tween TweenRotate(Node& node, Quat to, Seconds duration);
Tween TweenLocalRotate(Node& node, Quat to, Seconds duration);
// Adds Euler angles, which may be more than a turn, to the local rotation.
Tween TweenLocalRotateBy(Node& node, Vec3 degrees, Seconds duration);

Tween TweenScale(Node& node, Vec3 to, Seconds duration);
Tween TweenScale(Node& node, float to, Seconds duration);
Tween TweenSize(Node& node, Vec2 to, Seconds duration);

// Out by `punch` and back, ever less, with `vibrato` swings a second. `elasticity` is how far the swings go
// past the start, from 0 to 1.
Tween TweenPunchScale(Node& node, Vec3 punch, Seconds duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchPosition(Node& node, Vec3 punch, Seconds duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(Node& node, Vec3 degrees, Seconds duration, int vibrato = 10, float elasticity = 1);

}  // namespace pluck
