/*
 * Ties one cube to the obstacle on it. Between Activate and Reset the info listens for collected
 * cubes and matches, and passes them with itself as the state to the behaviour, which holds the
 * rules. Without an obstacle, the signals, visuals and tap refusals do nothing.
 */
#include "board/obstacles/obstacle_info.h"

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_behaviour.h"
#include "board/tray/tray.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"

namespace Vaskel {

bool ObstacleInfo::IsAvailable() const {
  return !_obstacle || _obstacle->IsAvailable(TierNumber);
}

void ObstacleInfo::Activate(CubeElement& cube, const ObstacleBehaviour& obstacle, int tierNumber) {
  // An info that is active already only swaps cube, obstacle and tier, and doesn't subscribe
  // again.
  if (!_obstacle) {
    GameActionsFlags::CubeCollected().Subscribe(this, &ObstacleInfo::OnCubeCollected);
    GameActionsFlags::MatchMade().Subscribe(this, &ObstacleInfo::OnMatchMade);
  }
  _isDisabled = false;
  _parentCube = &cube;
  _obstacle = &obstacle;
  TierNumber = tierNumber;
}

void ObstacleInfo::Reset() {
  if (_obstacle) {
    GameActionsFlags::CubeCollected().UnsubscribeAll(this);
    GameActionsFlags::MatchMade().UnsubscribeAll(this);
  }
  // TierNumber keeps its last value, but IsAvailable looks at _obstacle first, so a freed cube can
  // be tapped.
  _isDisabled = true;
  _parentCube = nullptr;
  _obstacle = nullptr;
}

// An info that is reset while a signal is going round is still called that once.
void ObstacleInfo::OnCubeCollected(CubeElement& cube) {
  if (_obstacle) _obstacle->OnCubeCollected(*this, cube);
}

void ObstacleInfo::OnMatchMade() {
  if (_obstacle) _obstacle->OnMatchMade(*this);
}

void ObstacleInfo::ShowTapNotPossible() {
  if (_obstacle) _obstacle->ShowTapNotAllowed(*_parentCube);
}

void ObstacleInfo::ApplyVisuals() {
  if (_obstacle) _obstacle->RefreshVisuals(*this);
}

Task<bool> ObstacleInfo::TryCollect(CubeElement& cube, TrayCollectBehaviour collectBehaviour) {
  co_return Get<Tray>().TryCollectCube(cube, collectBehaviour);
}

void ObstacleInfo::RevertCombine(bool /*animatedInPlace*/) {
  // The tier goes to 0 first because the visuals are drawn from it. The obstacle itself stays
  // until Reset.
  TierNumber = 0;
  ApplyVisuals();
}

}  // namespace Vaskel
