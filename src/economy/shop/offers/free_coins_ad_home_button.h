// The home view's offer of a few coins for an ad.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace pluck {
class Label;
class Selectable;
}  // namespace pluck

namespace Vaskel {

class EconomyAdItemSO;

// It shows only while an ad is ready.
class FreeCoinsAdHomeButton : public Component {
 public:
  void OnButtonPress();

 protected:
  void OnBuild() override;
  void OnCreate() override;

 private:
  void OnMenuBegin();
  void OnAdCompleted();
  Task<> RefreshAfter(Seconds delay);

  Selectable* _button = nullptr;
  Label* _amountText = nullptr;
  const EconomyAdItemSO* _freeCoinsStoreItem = nullptr;
};

}  // namespace Vaskel
