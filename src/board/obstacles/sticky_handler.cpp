/*
 * Carries the pictures of two glued cubes on pivots of its own, so that they can turn and be
 * pulled apart together while the cubes' own nodes keep their parents. Combine takes the pictures
 * over. UnCombine, Separate and RevertCombine give them back through ReleasePictures, which also
 * empties _heldCubes. OnBuild has to run first, since it creates the pivots, the glue and the
 * animation that the rest rely on.
 */
#include "board/obstacles/sticky_handler.h"

#include "board/blueprint/direction.h"
#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_behaviour.h"
#include "board/obstacles/obstacle_effects.h"
#include "board/obstacles/obstacle_info.h"
#include "board/shape/shape_displayer_configuration.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "engine/animation/animation.h"
#include "engine/render/cube_renderer.h"
#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

// A collar round the seam, standing proud of both cubes.
constexpr Vec3 kGlueSize{0.3f, 1.14f, 1.14f};
constexpr Vec3 kGlueEntryScale{0.6f, 0.9f, 0.9f};
constexpr Seconds kGlueEntryTime = 0.3s;
constexpr Seconds kOrientTime = 0.2s;
constexpr Seconds kGlideBackTime = 0.5s;

constexpr float kUnstickSeconds = 0.3f;
// How much further apart the cubes are pulled before the glue gives.
constexpr float kStretch = 0.42f;

}  // namespace

void StickyHandler::OnBuild() {
  // The distance between the centres of adjacent cubes, whose edge is 1. A Spacing of 0.1 would
  // put the neighbour at 1.1 and the glue at 0.55.
  const float pitch = 1 + Get<GameConfiguration>().ShapeDisplayerConfig->Spacing;
  _mainPivot = &GetNode().AddChild("MainPivot");
  _neighbourPivot = &GetNode().AddChild("NeighbourPivot", Centered({pitch, 0}));
  _fxHolder = &GetNode().AddChild("Glue", Centered({pitch / 2, 0}));
  Node& strand = _fxHolder->AddChild("Strand");
  strand.AddChild("Collar").SetLocalScale(kGlueSize).Add<CubeRenderer>().Overlay =
      &GetSprite("obstacles/glue_collar");

  // The strand moves half as far as the neighbour, 0.21 against 0.42, so it stays in the middle of
  // the widening gap while it grows long and thin.
  const auto pull = [](float from, float to) { return Curve{{0, from}, {kUnstickSeconds, to}}; };
  _unstickAnimation =
      &GetNode().Add<Animation>(AnimationClip()
                                    .Animate(*_neighbourPivot, Channel::X, pull(pitch, pitch + kStretch))
                                    .Animate(strand, Channel::X, pull(0, kStretch / 2))
                                    .Animate(strand, Channel::ScaleX, pull(1, 2.6f))
                                    .Animate(strand, Channel::ScaleY, pull(1, 0.2f)));
}

void StickyHandler::Switch(bool isOn, bool animated) {
  GetNode().SetActive(isOn);
  // The glue is switched separately because UnCombine hides it on its own, and it has to return
  // for the next pair.
  _fxHolder->SetActive(isOn);
  if (!animated) return;
  _fxHolder->SetLocalScale(kGlueEntryScale);
  TweenScale(*_fxHolder, 1.0f, kGlueEntryTime).SetEase(Ease::OutBack);
}

void StickyHandler::Combine(CubeElement& parentCube, CubeElement& neighbourCube) {
  // The pivots lie along the node's x axis, so a pair along z needs the whole node turned.
  const bool alongZ = neighbourCube.Coords() - parentCube.Coords() == UnitStep(Direction::Front);
  GetNode().SetLocalRotation(alongZ ? AngleAxis(-90, kUp) : kNoRotation);
  // An earlier UnCombine may have left the pivots pulled apart, so the animation is rewound before
  // they take new pictures.
  _unstickAnimation->Reset();
  parentCube.RendererHolder().SetParent(*_mainPivot, Keep::Local);
  neighbourCube.RendererHolder().SetParent(*_neighbourPivot, Keep::Local);
  _heldCubes = {parentCube, neighbourCube};
}

void StickyHandler::OrientToDefault() {
  TweenLocalRotate(GetNode(), kNoRotation, kOrientTime);
}

Task<> StickyHandler::UnCombine(CubeElement& parentCube, CubeElement& /*neighbourCube*/) {
  // Nothing is held once the pictures have been given back.
  if (_heldCubes.empty()) co_return;
  // Read before the waits, as a Reset in the meantime would clear the obstacle and the snap would
  // be silent.
  const ObstacleBehaviour* glue = parentCube.ObstacleInfo->Obstacle();
  _unstickAnimation->Play();
  co_await Delay(_unstickAnimation->Length() / 2);
  if (glue) glue->PlayTierSound(0);
  co_await Delay(_unstickAnimation->Length() / 2);

  ObstacleEffects::Show(ObstacleEffects::GlueSnaps(), *_fxHolder);
  _fxHolder->SetActive(false);
  ReleasePictures(kGlideBackTime);
}

void StickyHandler::Separate(bool animatedInPlace) {
  if (animatedInPlace && !_heldCubes.empty()) ObstacleEffects::Show(ObstacleEffects::GlueSnaps(), *_fxHolder);
  // The pictures must leave the pivots before the node is switched off, or they would be hidden
  // with it.
  ReleasePictures(0s);
  Switch(false, false);
}

void StickyHandler::RevertCombine(CubeElement& parentCube, CubeElement& neighbourCube, bool animatedInPlace) {
  Separate(animatedInPlace);
  // For an intact pair this already resets the partner's info, and the second call then finds
  // nothing left to undo.
  parentCube.ObstacleInfo->Reset();
  neighbourCube.ObstacleInfo->Reset();
}

void StickyHandler::ReleasePictures(Seconds glideTime) {
  // The list is emptied as it is read, so a second release does nothing.
  for (const Handle<CubeElement>& cube : std::exchange(_heldCubes, {})) {
    // A held cube may have been destroyed in the meantime.
    if (!cube) continue;
    cube->Renderer().Overlay = nullptr;
    Node& picture = cube->RendererHolder();
    // With a glide the picture keeps its place in the world and then moves home. Without one it
    // jumps onto its cube. Rotation and scale are set at once in both cases.
    picture.SetParent(cube->Tr(), glideTime > 0s ? Keep::World : Keep::Local);
    picture.SetLocalRotation(kNoRotation).SetLocalScale(1);
    if (glideTime > 0s) TweenLocalMove(picture, Vec3(0), glideTime);
  }
}

}  // namespace Vaskel
