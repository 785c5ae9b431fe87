// The coins and the lives at the top of the screen. The screen on top says which of them show.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace Vaskel {

class GameStateEventSO;
class IconAmountBox;
class PlayerData;

// A service. A request takes effect after a moment, and a newer one replaces it, so that the boxes don't
// flicker while screens change quickly.
class TopBar : public Component {
 public:
  // What it covers of a view's head.
  static constexpr float kHeight = 170;

  void ScheduleShow(bool coins, bool lives, bool canAddCoins, bool canAddLives);
  void ScheduleHide();
  // By the latest request, which may not have taken effect yet.
  bool IsWanted() const { return _scheduledShowBar; }

  IconAmountBox& CoinsBox() const { return *_coinsBox; }
  IconAmountBox& LivesBox() const { return *_livesBox; }

 protected:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdate() override;
  void SubscribeBoxes();
  void OnStateAsked(const GameStateEventSO& state);
  bool CanAdd(bool box, bool canAdd) const;

  IconAmountBox* _coinsBox = nullptr;
  IconAmountBox* _livesBox = nullptr;
  Seconds _scheduleInterval = 0.3s;
  // Nothing is pending unless it is positive.
  Seconds _changeScheduledIn{};
  bool _scheduledCoins = false, _scheduledCanAddCoins = false;
  bool _scheduledLives = false, _scheduledCanAddLives = false;
  bool _scheduledShowBar = false;
  // From the moment a level is asked to start or end, or home is asked for, until a screen has asked anew.
  bool _isMovingOn = false;
  Handle<PlayerData> _playerData;
};

}  // namespace Vaskel
