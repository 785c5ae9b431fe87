// The frame time and the last lines of the log, over the game.
#pragma once

#include <cstdint>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class DebugPanel : public Component {
 private:
  void OnBuild() override;
  void OnUpdate() override;

  Label* _frameTime = nullptr;
  std::vector<Label*> _lines;
  Seconds _measured{}, _longest{};
  int _frames = 0;
  std::uint64_t _linesShown = 0;
};

}  // namespace Vaskel
