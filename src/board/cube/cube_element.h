// One cube: its cell, its picture and its obstacle, and its motions in the shape and in the tray.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "board/cube/faces_visibility.h"
#include "board/tray/tray_collect_behaviour.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace pluck {
class BoxCollider;
class CubeRenderer;
class Label;
class Shaker;
}  // namespace pluck

namespace Vaskel {

class ObstacleInfo;
class StickyHandler;
class SymbolScriptableObject;
class TraySlot;
class ShapeDisplayerConfiguration;

enum class CubeState { idle = 0, flying = 1, flyingBack = 2, bouncing = 3, shiftingTray = 4 };

// A punch that has begun. Callbacks may be inserted into its sequence.
struct CubePunch {
  Sequence Seq;
  Seconds Delay{};  // Until the cube gives way.
};

class CubeElement : public Component {
 public:
  using Callback = std::function<void()>;

  static constexpr int kFaceCount = 6;

  CubeElement();
  ~CubeElement() override;

  // For a new stage.
  void Setup(Vec3Int coords);
  // For a return from the tray: keeps the cell and the obstacle.
  void SetupForShape();
  // Its cell. In the tray, the cell that it would go back to.
  Vec3Int Coords() const { return _coords; }
  // Changes the cell only; the node stays where it is.
  void Place(Vec3Int coords) { _coords = coords; }

  // Null until the cube is dealt a face.
  const SymbolScriptableObject* LinkedSymbol() const { return _linkedSymbol; }
  int LinkedSkinIndex() const { return _linkedSkinIndex; }
  // The picture follows in InstantiateContent.
  void SetFace(const SymbolScriptableObject& symbol, int skinIndex);
  // Shows the face and the obstacle.
  void InstantiateContent();
  void SetDebugText(std::string_view text, bool active);

  // What a finger's ray hits.
  const BoxCollider& Collider() const { return *_collider; }
  // A finger can hit it.
  bool IsInteractible() const;
  // A finger can hit it, and no obstacle holds it.
  bool IsAvailable() const;
  void SetInteractive(bool isOn);
  // It is one of a pair that has not been broken.
  bool IsGlued() const;
  // IsAvailable, after letting an obstacle show its refusal.
  bool PeekInteractive();
  // True when `cube` went into the tray.
  virtual Task<bool> TryCollect(CubeElement& cube, TrayCollectBehaviour collectBehaviour);

  // The hint: the cube swells and turns golden, over and over.
  void SwitchHighlight(bool isActive);
  bool IsHighlighted() const { return _highlightFX.IsActive(); }

  // The cube's own node.
  Node& Tr() const { return GetNode(); }
  // The picture. It hangs under Tr() unless glue has moved it under the partner's, so it may go before this
  // cube does.
  Node& RendererHolder() const { return *_rendererHolder; }
  CubeRenderer& Renderer() const { return *_renderer; }
  // Few cubes are ever refused, so this is made at first use: each would otherwise be called on every frame.
  pluck::Shaker& Shaker();
  // Few cubes are ever glued, so this is made at first use, switched off.
  StickyHandler& StickyWrapper();

  // Motions. A flight returns the time after which the tray may start a merge, and calls `onFinish`, which
  // may be empty, once the slot's bump is over.

  CubeState State() const { return _state; }
  Seconds AnimateFlyToTray(TraySlot& availableTray, const ShapeDisplayerConfiguration& config,
                           Callback onFinish);
  // Hovers at `presentationHolder`, the longer the lower its `index`.
  Seconds AnimateFlyToTrayMagnet(TraySlot& availableSlot, const Node& presentationHolder, int index,
                                 Callback onFinish);
  // `delay` is for the second cube of the pair.
  Seconds AnimateFlyToTraySticky(TraySlot& availableSlot, const Node& presentationHolder, bool delay,
                                 Callback onFinish);
  // Replaces a shift that is still waiting. Does nothing to a cube that is set to die.
  void AnimateShiftTrayTo(TraySlot& destinationTray, Seconds duration, Seconds delay, Ease ease,
                          Callback onFinish = {});
  // The cube must be back under the board already.
  Sequence AnimateFlyRevertToShape(Seconds delay, Vec3 localDestination, const Curve& flyEase);
  void AnimateGravityMove(Vec3 localPosition, const Curve& flyEase);
  // For the board's own motions: a sequence that stops when the cube takes off for the tray.
  Sequence BeginMotion();
  // Its latest motion or punch is still under way, or has yet to begin.
  bool IsInMotion() const { return _motion.IsActive() || _punch.IsActive(); }
  // Into the slot at once.
  void TeleportToTry(TraySlot& availableTray);

  CubePunch DoPunchScale(const Curve& fxDecreaseCurve);
  void DoSmallPunchScale();

  // Never null. Glue and the shuffle replace it.
  std::shared_ptr<Vaskel::ObstacleInfo> ObstacleInfo;
  Vaskel::FacesVisibility FacesVisibility;
  // The gravity pass that last moved it.
  int Mark = 0;
  // 6 less its neighbours, of which there may be 14.
  int OpenFaces = kFaceCount;
  bool DeathByLightning = false;
  // It is part of a match.
  bool SetToDie = false;

 protected:
  void OnBuild() override;
  void OnDestroy() override;

 private:
  // When a flight touches down, and how long the slot's bump and the cube's last turn take from then.
  struct Landing {
    Seconds At, BumpTime, SettleTime;
  };

  void StopMotions();
  // Tells the board, which goes by where its cubes are.
  static void StirBoard();
  Sequence TakeOff(TraySlot& slot);
  Tween FlightPath(float lift, Vec3 worldTarget, Seconds duration);
  void InsertHoverAndDrop(const Sequence& flight, const Node& presentationHolder, Seconds at, Seconds hover);
  void InsertLanding(const Sequence& flight, Landing landing, Callback onFinish);
  void LevelSlot();
  void BeginShift(TraySlot& destination, Seconds duration, Ease ease, Callback onFinish);

  Vec3Int _coords{0};
  const SymbolScriptableObject* _linkedSymbol = nullptr;
  int _linkedSkinIndex = 0;
  CubeState _state = CubeState::idle;

  BoxCollider* _collider = nullptr;
  Handle<Node> _rendererHolder;
  Handle<CubeRenderer> _renderer;
  Handle<pluck::Shaker> _shaker;
  StickyHandler* _stickyWrapper = nullptr;
  Handle<Label> _debugText;

  Tween _highlightFX;
  Sequence _motion, _punch;
  Tween _waitingShift;
  Handle<TraySlot> _cachedTraySlot;
};

// What makes two cubes equal: the same symbol in the same skin.
namespace CubeElementExtensions {

inline bool Matches(const CubeElement& cube, const SymbolScriptableObject* symbol, int skinIndex) {
  return cube.LinkedSymbol() == symbol && cube.LinkedSkinIndex() == skinIndex;
}

inline bool Matches(const CubeElement& cube, const CubeElement& other) {
  return Matches(cube, other.LinkedSymbol(), other.LinkedSkinIndex());
}

}  // namespace CubeElementExtensions

}  // namespace Vaskel
