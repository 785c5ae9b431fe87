// The promotion: the old cup trembles, and bursts into the new one.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace pluck {
class Image;
class Label;
class ParticleSystem;
}  // namespace pluck

namespace Vaskel {

// It covers its screen.
class LeagueUpgradeFXAnimator : public Component {
 public:
  // Ends when the player goes on, or it is hidden.
  Task<> ShowUpgradeFx();
  void Hide();
  void OnUpgradeVisualPeak();
  void OnSkipPress() { _canContinue = true; }

 protected:
  void OnBuild() override;

 private:
  void Animate();

  Image* _previousLeagueIcon = nullptr;
  Image* _currentLeagueIcon = nullptr;
  Label* _leagueName = nullptr;
  // The new cup, the title and the light: all that appears at the peak.
  Node* _celebration = nullptr;
  ParticleSystem* _stars = nullptr;
  ParticleSystem* _confetti = nullptr;
  Node* _continueButton = nullptr;
  Sequence _sequence;
  bool _canContinue = false;
};

}  // namespace Vaskel
