/*
 * Plays one clip on a tree of nodes. Bind resolves each track to a node and notes its pose,
 * Advance moves the time on, poses the nodes and then raises the events that have come due, and
 * Restore puts the noted pose back. Bind must come before sampling, since Sample walks the
 * bindings and takes the track of the same index for each.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace pluck {
namespace {

Node* FindTarget(Node& root, const AnimationClip::Track& track) {
  if (track.Given) return track.Given->Get();
  if (track.Name.empty()) return &root;
  if (Node* found = root.Find(track.Name)) return found;
  throw std::logic_error("A clip on '" + root.Name() + "' moves '" + track.Name + "', which isn't below it");
}

// Calls `use` with whatever carries the node's alpha.
template <class Function>
auto WithFader(Node& node, Function use) {
  if (auto* group = node.GetComponent<CanvasGroup>()) return use(*group);
  if (auto* graphic = node.GetComponent<Graphic>()) return use(*graphic);
  // A node with neither gets a group, so merely binding an Alpha track can add a component to it.
  return use(node.Add<CanvasGroup>());
}

float Read(Node& node, Channel channel) {
  switch (channel) {
    case Channel::X: return node.AnchoredPosition().x;
    case Channel::Y: return node.AnchoredPosition().y;
    case Channel::Z: return node.LocalPosition().z;
    case Channel::Alpha: return WithFader(node, [](const auto& fader) { return fader.Alpha(); });
    // Turns and scales need no single number here, as Restore uses the whole rotation or scale
    // that Bind noted.
    default: return 0;
  }
}

void Write(Node& node, Channel channel, float value) {
  const Vec3 scale = node.LocalScale();
  switch (channel) {
    case Channel::X: node.SetAnchoredPosition({value, node.AnchoredPosition().y}); break;
    case Channel::Y: node.SetAnchoredPosition({node.AnchoredPosition().x, value}); break;
    case Channel::Z: node.SetLocalPosition({Vec2(node.LocalPosition()), value}); break;
    case Channel::Turn: node.SetLocalRotation(AngleAxis(value, kForward)); break;
    case Channel::Pitch: node.SetLocalRotation(AngleAxis(value, kRight)); break;
    case Channel::Yaw: node.SetLocalRotation(AngleAxis(value, kUp)); break;
    case Channel::Scale: node.SetLocalScale(value); break;
    case Channel::ScaleX: node.SetLocalScale({value, scale.y, scale.z}); break;
    case Channel::ScaleY: node.SetLocalScale({scale.x, value, scale.z}); break;
    case Channel::Alpha: WithFader(node, [value](auto& fader) { fader.SetAlpha(value); }); break;
  }
}

}  // namespace

void ClipPlayer::Bind(Node& root) {
  _bindings.clear();
  for (const AnimationClip::Track& track : _clip.Tracks()) {
    Node* node = FindTarget(root, track);
    // A given node that is gone still takes an empty binding, which keeps bindings and tracks in
    // step by index.
    _bindings.push_back(
        node ? Binding{node, track.What, Read(*node, track.What), node->LocalRotation(), node->LocalScale()}
             : Binding{});
  }
}

void ClipPlayer::Restore() const {
  for (const Binding& binding : _bindings) {
    if (!binding.Target) continue;
    switch (binding.What) {
      case Channel::Turn:
      case Channel::Pitch:
      // Writing one angle replaces the node's whole rotation, so only the whole rotation can undo
      // it.
      case Channel::Yaw: binding.Target->SetLocalRotation(binding.RestRotation); break;
      case Channel::Scale:
      case Channel::ScaleX:
      case Channel::ScaleY: binding.Target->SetLocalScale(binding.RestScale); break;
      default: Write(*binding.Target, binding.What, binding.RestValue);
    }
  }
}

void ClipPlayer::Play() {
  _playing = true;
  Sample(_time);
}

// Moves no node: the pose changes at the next Sample, such as the one in Play.
void ClipPlayer::Rewind() {
  _time = {};
  _nextCue = 0;
}

void ClipPlayer::Sample(Seconds time) const {
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    Node* node = _bindings[i].Target.Get();
    if (node) Write(*node, _bindings[i].What, _clip.Tracks()[i].Keys.Evaluate(time.count()));
  }
}

void ClipPlayer::Advance(Seconds delta) {
  if (!_playing) return;
  _time += delta;
  Sample(_time);
  RaiseEvents();
  // An event may have stopped the player, or rewound it to a time short of the end.
  if (!_playing || _time + kTimeTolerance < Length()) return;
  if (_clip.Loops() && Length() > Seconds::zero()) {
    // Carries the overshoot into the next round: a 1 s clip that reaches 1.2 s goes on from 0.2 s.
    // The clamp allows one round per call, however long the frame. Cues that lie within the
    // overshoot are raised by the next Advance.
    const Seconds over = std::clamp(_time - Length(), Seconds::zero(), Length());
    Rewind();
    _time = over;
    Sample(_time);
  } else {
    // The time has usually stepped past the end, so the final pose is taken at the exact length.
    Sample(Length());
    Stop();
  }
}

void ClipPlayer::RaiseEvents() {
  const auto& cues = _clip.Cues();
  const Seconds reached = _time;
  // Stopping the player ends the loop through _playing, and rewinding it through the changed
  // _time, so the remaining cues of the old run aren't raised.
  while (_playing && _time == reached && _nextCue < cues.size() &&
         cues[_nextCue].At <= reached + kTimeTolerance) {
    // The index moves on before the call, so that a Rewind inside the event isn't overwritten.
    cues[_nextCue++].Call();
  }
}

}  // namespace pluck
