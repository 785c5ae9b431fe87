// A widget that answers a tap.
#pragma once

#include "engine/ui/selectable.h"

namespace pluck {

// Name its node after the field that holds it, or else the handler that it calls: playtests press it by that.
class Button : public Selectable {
 public:
  void Submit() override;

  Signal<> OnClick;
};

}  // namespace pluck
