/*
 * Builds the dice box once, then in OnLayout derives the camera's pose and the die's shadow from
 * nodes that others move. The camera rig comes first because the thrower hangs from its pivot, and
 * the die comes before the thrower, which keeps a reference to it. Reset ends the build and puts
 * the die and the camera's nodes back before another throw.
 */
#include "features/dice/table/dice_table.h"

#include <cmath>

#include "engine/render/cube_renderer.h"
#include "engine/render/draw_layer.h"
#include "features/dice/table/dice_thrower.h"
#include "features/dice/table/rebounce.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Vec3 kGravity{0, -34, 0};
constexpr Vec3 kWaitingPlace{0, 3.4f, 0};
constexpr Vec3 kHand{-0.4f, 4.2f, -1.9f};
constexpr Vec3 kThrowAngles{8, 14, 0};

constexpr int kWalls = 8;
// From the middle of the floor to the inside of a wall.
constexpr float kRadius = 3.7f;
// Long enough to close the ring: a side of the octagon at the rail's outer edge, 4.25 from the
// middle, is 2 × 4.25 × tan 22.5°, about 3.52.
constexpr Vec3 kRailSize{3.6f, 1.1f, 0.55f};
// What stops the die is far higher and thicker than the rail that is seen.
constexpr Vec3 kWallSize{8, 30, 4};
constexpr Vec3 kFloorSize{20, 4, 20};
constexpr Color kFelt = Color::Hex(0x1F9D55);
constexpr Color kRail = Color::Hex(0x8B54F0);
constexpr Color kStud = Color::Hex(0xFFCE3A);

constexpr float kFieldOfView = 40;
constexpr float kCameraPitch = 47;
constexpr float kCameraDistance = 24.6f;
constexpr Vec3 kLookedAt{0, 0.4f, 0};
// Of the flat things on the table, which are laid out in canvas units.
constexpr float kFlatScale = 0.01f;

// Just for the eye: it has no body, so the die passes through it and is stopped by the walls.
void AddBlock(Node& parent, Vec3 position, Vec3 size, Color color) {
  parent.AddChild("Block").SetLocalPosition(position).SetLocalScale(size).Add<CubeRenderer>().Body = color;
}

// Takes the width in table units: the felt's 8.3 becomes 830 canvas units, which the node's scale
// of 0.01 brings back to 8.3. The depth test lets the die and the rails cover it.
Node& AddDecal(Node& parent, std::string_view sprite, float width, Color color) {
  Image& image = kit::Picture(parent, kit::Sized(width / kFlatScale, width / kFlatScale), sprite, color);
  image.DepthTested = true;
  return image.GetNode()
      .SetLocalPosition({0, 0.02f, 0})
      .SetLocalRotation(FromEuler({90, 0, 0}))
      .SetLocalScale(kFlatScale);
}

}  // namespace

void DiceTable::OnBuild() {
  // A canvas scale of 0.01 gives 100 here, so the product is 1.
  Node& table = GetNode().SetLocalScale(1.0f / GetNode().WorldScale());
  table.Add<PhysicsWorld>(kGravity);
  BuildCameraRig();
  BuildBox();
  _shadow = &AddDecal(table, "shapes/glow", 2.3f * FacesCube::kSize, Color::Hex(0x04220F, 0.9f));
  _facesCube = &table.AddChild<FacesCube>("Die");
  _diceThrower = &_cameraCenteredPivot->AddChild<DiceThrower>("Hand", {}, *_facesCube);
  _diceThrower->GetNode().SetLocalPosition(kHand).SetLocalRotation(FromEuler(kThrowAngles));
  _diceSettleFX = &kit::StarBurst(table, kit::Sized(700, 700));
  _diceSettleFX->GetNode().SetLocalScale(kFlatScale);
  Reset();
}

void DiceTable::BuildCameraRig() {
  Node& table = GetNode();
  const Quat pitch = FromEuler({kCameraPitch, 0, 0});
  _cameraCenteredPivot = &table.AddChild("Orbit").SetLocalRotation(FromEuler({0, -30, 0}));
  Node& home = _cameraCenteredPivot->AddChild("CameraHome").SetLocalRotation(pitch);
  // The camera's home is about 18.4 up and 16.8 back from the axis. Follow and LookAt start with
  // no offset from their parents, so Reset only has to zero them.
  _camFollow = &home.SetLocalPosition(kLookedAt - pitch * kForward * kCameraDistance).AddChild("Follow");
  _camLookAt = &table.AddChild("Focus").SetLocalPosition(kLookedAt).AddChild("LookAt");
  _camera = &table.AddChild("Camera");
  table.Add<DrawLayer>(_camera->Add<Camera>(kFieldOfView));
}

void DiceTable::BuildBox() {
  Node& table = GetNode();
  Node& floor = table.AddChild("Floor").SetLocalPosition({0, -kFloorSize.y / 2, 0});
  floor.Add<RigidBody>(RigidBody::Properties{.Size = kFloorSize, .Friction = 0.8f, .Bounciness = 0.6f});
  floor.Add<FloorRebounce>();

  // Each side is built at its own -Z and turned by a further 45 degrees. A wall's forward
  // direction therefore points at the middle, and WallRebounce relies on that to push the die
  // inwards.
  for (int i = 0; i < kWalls; ++i) {
    Node& side =
        table.AddChild("Side").SetLocalRotation(AngleAxis(360.0f / kWalls * static_cast<float>(i), kUp));
    const float railZ = -kRadius - kRailSize.z / 2;
    AddBlock(side, {0, 0.15f, railZ}, kRailSize, kRail);
    // Covers the joint with the next rail: the rails' midlines, 3.975 from the middle, meet at
    // 3.975 × tan 22.5°, about 1.65 along the side.
    AddBlock(side, {kRailSize.x / 2 - 0.15f, 0.22f, railZ}, {0.72f, 1.3f, 0.72f}, kStud);
    Node& wall = side.AddChild("Wall").SetLocalPosition({0, 0, -kRadius - kWallSize.z / 2});
    wall.Add<RigidBody>(RigidBody::Properties{.Size = kWallSize, .Friction = 0.1f, .Bounciness = 0.6f});
    wall.Add<WallRebounce>();
  }

  // Its radius of 4.15 reaches past the inner corners, which are about 4.0 out, and ends under the
  // rails.
  AddDecal(table, "shapes/circle", 2 * kRadius + 0.9f, kFelt);
  AddDecal(table, "shapes/glow", 2.2f * kRadius, Color::Hex(0x7DF09A, 0.7f));
  AddDecal(table, "shapes/ring", 1.5f * kRadius, kWhite.WithAlpha(0.16f));
  AddDecal(table, "fx/star", 0.9f * kRadius, kWhite.WithAlpha(0.16f));
}

void DiceTable::Reset() {
  // Comes first, so that neither the physics nor a pending callback acts on the die once it is put
  // back.
  _facesCube->Hold();
  _facesCube->GetNode()
      .SetActive(true)
      .SetLocalScale(1)
      .SetLocalPosition(kWaitingPlace)
      .SetLocalRotation(kNoRotation);
  for (Node* pivot : {_camFollow, _camLookAt}) pivot->SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation);
}

void DiceTable::OnLayout() {
  const Vec3 eye = _camFollow->Position();
  // Up is taken from Follow and not from the world, so turning that node also rolls the view.
  _camera->SetPosition(eye).SetRotation(
      LookRotation(_camLookAt->Position() - eye, _camFollow->Rotation() * kUp));

  const Node& die = _facesCube->GetNode();
  const Vec3 place = die.LocalPosition();
  // Shrinks the shadow as the die rises: about 1.01 at rest, with its middle at 0.95, and 0.74 at
  // the waiting height of 3.4.
  const float shrink = 1 / (0.85f + 0.15f * std::abs(place.y));
  _shadow->SetLocalPosition({place.x, _shadow->LocalPosition().y, place.z})
      .SetLocalScale(kFlatScale * die.LocalScale().x * shrink);
}

}  // namespace Vaskel
