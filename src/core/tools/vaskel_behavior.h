// A component with a hook for the first time that it is enabled.
#pragma once

#include <utility>

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Vaskel::inline Tools {

class VaskelBehavior : public Component {
 protected:
  virtual void OnFistEnable() {}
  void OnEnable() override {
    if (!std::exchange(_fistEnabled, true)) OnFistEnable();
  }

 private:
  bool _fistEnabled = false;
};

}  // namespace Vaskel::inline Tools
