// The top bar's lives: the count on a heart, beside the time until the next one or the end of infinite lives.
#pragma once

#include <optional>

#include "economy/counters/icon_amount_box.h"
#include "economy/lives/next_life_text.h"

namespace Vaskel {

class LivesSystem;

class LivesIconAmountBox : public IconAmountBox {
 public:
  LivesIconAmountBox();

  void OnInfiniteLivesDataUpdated(const SourceInt& sourceInt);

 protected:
  void OnBuild() override;
  void OnStart() override;

 private:
  // After the top bar's update, which may have shown the add button.
  void OnLateUpdate() override;

  const Sprite* _heart = nullptr;
  const Sprite* _heartInfinite = nullptr;
  std::optional<NextLifeText> _livesTimerText;
  LivesSystem* _livesSystem = nullptr;
};

}  // namespace Vaskel
