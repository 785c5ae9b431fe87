/*
 * Makes ready-built tweens for nodes, numbers, paths and delayed calls. Most hand a getter and a
 * setter to TweenTo; others give Tween a begin function that captures the start value and returns
 * the writer. Each write is computed from that captured start, so errors don't add up from frame
 * to frame. The node tweens capture their node by reference and also name it as the target, whose
 * life bounds the tween's. Punches are relative changes driven by a curve that ends at 0, which
 * brings the node back to where it began.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

namespace pluck {
namespace {

// A spline, measured so that it can be walked by length.
class Path {
 public:
  // Needs at least one point, or the size minus one would wrap round; TweenAlong sees to that by
  // putting the node's own position first. Four points make three segments and 30 samples, and the
  // straight distances between neighbouring samples are summed up.
  explicit Path(std::vector<Vec3> points) : _points(std::move(points)) {
    for (std::size_t i = 1; i <= (_points.size() - 1) * kSamplesPerSegment; ++i) {
      const auto sample = static_cast<float>(i);
      _lengths.push_back(_lengths.back() + glm::distance(AtSample(sample - 1), AtSample(sample)));
    }
  }

  Vec3 At(float fraction) const {
    const float length = Clamp01(fraction) * _lengths.back();
    // Finds the first sample beyond the length, so the divisor below is above 0 even where points
    // coincide. With lengths 0, 2 and 6, a length of 3 lies between samples 1 and 2, a quarter of
    // the way: sample 1.25.
    const auto after = std::ranges::upper_bound(_lengths, length);
    // At the full length no sample lies beyond, and the last point is returned exactly.
    if (after == _lengths.end()) return _points.back();
    const float within = (length - after[-1]) / (after[0] - after[-1]);
    return AtSample(static_cast<float>(after - _lengths.begin() - 1) + within);
  }

 private:
  static constexpr std::size_t kSamplesPerSegment = 10;

  Vec3 AtSample(float sample) const {
    const int last = static_cast<int>(_points.size()) - 1;
    // The very last sample would open a segment that doesn't exist: of 30 samples, number 30 gives
    // 3, which is held at segment 2 with t = 1.
    const int segment = std::min(static_cast<int>(sample / kSamplesPerSegment), last - 1);
    const float t = sample / kSamplesPerSegment - static_cast<float>(segment);
    const auto point = [&](int offset) {
      // The end points stand in for the neighbours missing beyond them.
      return _points[static_cast<std::size_t>(std::clamp(segment + offset, 0, last))];
    };
    const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
    // At t = 0 this comes to b and at t = 1 to c, so the curve passes through every point.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
  }

  std::vector<Vec3> _points;
  // Starts with the 0 of sample 0, so that an index here is also a sample number.
  std::vector<float> _lengths{0};
};

using Getter = Vec3 (Node::*)() const;
using Setter = Node& (Node::*)(Vec3);

Tween TweenVector(Node& node, Getter get, Setter set, Vec3 to, Seconds duration) {
  return TweenTo(
      node, [&node, get] { return (node.*get)(); }, [&node, set](Vec3 v) { (node.*set)(v); }, to, duration);
}

Tween TweenAxis(Node& node, Getter get, Setter set, int axis, float to, Seconds duration) {
  // Reads the whole vector again at each write and replaces one axis, so tweens of X and Y can run
  // side by side on a node.
  const auto write = [=, &node](float value) {
    Vec3 vector = (node.*get)();
    vector[axis] = value;
    (node.*set)(vector);
  };
  return TweenTo(node, [=, &node] { return (node.*get)()[axis]; }, write, to, duration);
}

Tween TweenAlong(Node& node, Getter get, Setter set, std::vector<Vec3> points, Seconds duration) {
  return Tween(node, duration, [&node, get, set, through = std::move(points)]() -> Tween::Apply {
    std::vector<Vec3> all{(node.*get)()};
    all.insert(all.end(), through.begin(), through.end());
    // The path is measured once, when the tween begins, and then lives in the writer.
    return [&node, set, path = Path(std::move(all))](float t) { (node.*set)(path.At(t)); };
  });
}

// From 0 out to 1, then to and fro, and back to 0.
Curve PunchCurve(Seconds duration, int vibrato, float elasticity) {
  // Ten swings a second over 0.5 s make 5. At least 2 are needed for one key between the zeros at
  // both ends.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration.count()));
  std::vector<Curve::Key> keys{{0, 0}};
  for (int i = 1; i < swings; ++i) {
    // Falls evenly: with 5 swings the keys reach 1, 0.8, 0.6 and 0.4 in size.
    const float strength = 1 - static_cast<float>(i - 1) / static_cast<float>(swings);
    // Each swing takes longer than the one before: with 5 of them the keys fall at 2/30, 6/30,
    // 12/30 and 20/30 of the duration.
    const float time = static_cast<float>(i * (i + 1)) / static_cast<float>(swings * (swings + 1));
    // Odd keys go out by the punch and even ones past the start. An elasticity of 0 makes the even
    // ones stop at the start.
    keys.push_back({time, i % 2 == 1 ? strength : -strength * Clamp01(elasticity)});
  }
  keys.push_back({1, 0});
  return Curve(std::move(keys));
}

Tween TweenVectorBy(Node& node, Getter get, Setter set, Vec3 change, Seconds duration) {
  return Tween(node, duration, [=, &node]() -> Tween::Apply {
    return [=, &node, from = (node.*get)()](float t) { (node.*set)(from + change * t); };
  });
}

}  // namespace

Tween TweenFloat(const Object& target, float from, float to, Seconds duration,
                 std::function<void(float)> set) {
  // The getter gives a fixed number, so unlike the node tweens this one ignores any current value.
  return TweenTo(target, [from] { return from; }, std::move(set), to, duration);
}

Tween TweenInt(const Object& target, int from, int to, Seconds duration, std::function<void(int)> set) {
  // Tweens a fraction and interpolates in double, because a float can't hold every int above
  // 16,777,216 and could miss the end value. Results are rounded to the nearest whole number.
  return TweenFloat(target, 0, 1, duration, [from, to, write = std::move(set)](float t) {
    write(static_cast<int>(std::llround(Lerp<double>(from, to, t))));
  });
}

Tween DelayedCall(const Object& owner, Seconds delay, std::function<void()> call) {
  // The delay is the length of a tween that writes nothing. Killing it cancels the call, and
  // completing it makes the call at once.
  return Tween(owner, delay, nullptr).OnComplete(std::move(call));
}

Tween TweenMove(Node& node, Vec3 to, Seconds duration) {
  return TweenVector(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween TweenMoveX(Node& node, float to, Seconds duration) {
  return TweenAxis(node, &Node::Position, &Node::SetPosition, 0, to, duration);
}

Tween TweenMoveY(Node& node, float to, Seconds duration) {
  return TweenAxis(node, &Node::Position, &Node::SetPosition, 1, to, duration);
}

Tween TweenLocalMove(Node& node, Vec3 to, Seconds duration) {
  return TweenVector(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween TweenLocalMoveX(Node& node, float to, Seconds duration) {
  return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, duration);
}

Tween TweenLocalMoveY(Node& node, float to, Seconds duration) {
  return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, duration);
}

Tween TweenAnchoredMove(Node& node, Vec2 to, Seconds duration) {
  // The value is a Vec2, while TweenVector takes accessors of Vec3 only.
  return TweenTo(
      node, [&node] { return node.AnchoredPosition(); }, [&node](Vec2 p) { node.SetAnchoredPosition(p); }, to,
      duration);
}

Tween TweenPath(Node& node, std::vector<Vec3> points, Seconds duration) {
  return TweenAlong(node, &Node::Position, &Node::SetPosition, std::move(points), duration);
}

Tween TweenLocalPath(Node& node, std::vector<Vec3> points, Seconds duration) {
  return TweenAlong(node, &Node::LocalPosition, &Node::SetLocalPosition, std::move(points), duration);
}

Tween TweenRotate(Node& node, Quat to, Seconds duration) {
  return Tween(node, duration, [&node, to]() -> Tween::Apply {
    // Both ends are fixed when the tween begins, so each frame turns from the same start.
    return [&node, to, from = node.Rotation()](float t) { node.SetRotation(glm::slerp(from, to, t)); };
  });
}

Tween TweenLocalRotate(Node& node, Quat to, Seconds duration) {
  return Tween(node, duration, [&node, to]() -> Tween::Apply {
    return
        [&node, to, from = node.LocalRotation()](float t) { node.SetLocalRotation(glm::slerp(from, to, t)); };
  });
}

Tween TweenLocalRotateBy(Node& node, Vec3 degrees, Seconds duration) {
  return Tween(node, duration, [&node, degrees]() -> Tween::Apply {
    return [&node, degrees, from = node.LocalRotation()](float t) {
      // The angles are scaled before they become a rotation, so 720 degrees makes two full turns:
      // a quarter of the way is 180. Interpolating between the end rotations would show no
      // movement, as they look the same.
      node.SetLocalRotation(from * FromEuler(degrees * t));
    };
  });
}

Tween TweenScale(Node& node, Vec3 to, Seconds duration) {
  return TweenVector(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

Tween TweenScale(Node& node, float to, Seconds duration) {
  return TweenScale(node, Vec3(to), duration);
}

Tween TweenSize(Node& node, Vec2 to, Seconds duration) {
  return TweenTo(
      node, [&node] { return node.Size(); }, [&node](Vec2 size) { node.SetSize(size); }, to, duration);
}

Tween TweenPunchScale(Node& node, Vec3 punch, Seconds duration, int vibrato, float elasticity) {
  // The punch relies on this curve. Another ease set afterwards would end at 1 and leave the node
  // at its start plus the whole punch.
  return TweenVectorBy(node, &Node::LocalScale, &Node::SetLocalScale, punch, duration)
      .SetEase(PunchCurve(duration, vibrato, elasticity));
}

Tween TweenPunchPosition(Node& node, Vec3 punch, Seconds duration, int vibrato, float elasticity) {
  return TweenVectorBy(node, &Node::LocalPosition, &Node::SetLocalPosition, punch, duration)
      .SetEase(PunchCurve(duration, vibrato, elasticity));
}

Tween TweenPunchRotation(Node& node, Vec3 degrees, Seconds duration, int vibrato, float elasticity) {
  // Negative stretches of the curve turn the node the other way, past its start.
  return TweenLocalRotateBy(node, degrees, duration).SetEase(PunchCurve(duration, vibrato, elasticity));
}

}  // namespace pluck
