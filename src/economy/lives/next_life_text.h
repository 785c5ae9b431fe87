// Keeps a label on the time until the next life.
#pragma once

#include <chrono>
#include <optional>

#include "core/namespaces.h"

namespace pluck {
class Label;
}

namespace Vaskel {

// The text is rebuilt only when it changes.
class NextLifeText {
 public:
  explicit NextLifeText(Label& label) : _label(&label) {}

  // "Full" when there is no time to wait.
  void Show(std::chrono::seconds left);

 private:
  Label* _label;
  std::optional<std::chrono::seconds> _shown;
};

}  // namespace Vaskel
