// What a screen hands back to its opener when it closes.
#pragma once

#include <memory>

#include "core/namespaces.h"

namespace Vaskel {

struct IHideResult {
  virtual ~IHideResult() = default;

  // Set as the screen closes.
  bool Handled = false;
};

// Empty when the screen set none.
using HideResult = std::shared_ptr<IHideResult>;

struct HandledResult : IHideResult {};

struct YesNoResult : IHideResult {
  explicit YesNoResult(bool accepted = false) : Accepted(accepted) {}

  bool Accepted;
};

}  // namespace Vaskel
