// Says from which level on there is a combo meter, and keeps its coins for the level's win.
#pragma once

#include "core/services/late_start_system.h"

namespace Vaskel {

class ComboBoxConfigScriptableObject;
struct EconomyItemAmount;

class ComboBoxSystem : public LateStartSystem {
 public:
  void Register() override;
  void OnStart() override;

  bool IsAvailable() const;
  // Paid with the level's other rewards, and lost with them.
  void StorePendingRewards(const EconomyItemAmount& reward);

 private:
  const ComboBoxConfigScriptableObject* _config = nullptr;
};

}  // namespace Vaskel
