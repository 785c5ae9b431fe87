// Lets a widget answer the back key while it is the selected one.
#pragma once

#include <functional>

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Vaskel {

class CancelTrigger : public Component {
 public:
  void OnCancel() const {
    if (cancel && !disableCancelHandler) cancel();
  }

  bool disableCancelHandler = false;
  std::function<void()> cancel;
};

}  // namespace Vaskel
