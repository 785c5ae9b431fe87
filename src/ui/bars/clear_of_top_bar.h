// Fades its node out while the top bar's boxes are drawn over it, so that two sets of figures never overlap.
#pragma once

#include <algorithm>

#include "core/services/game_service_locator.h"
#include "engine/ui/canvas_group.h"
#include "ui/bars/top_bar.h"

namespace Vaskel {

class ClearOfTopBar : public Component {
 protected:
  void OnBuild() override { _group = &GetNode().Add<CanvasGroup>(); }

 private:
  static constexpr Seconds kFadeTime = 0.2s;

  void OnUpdate() override {
    const float step = Time::Delta() / kFadeTime;
    _group->SetAlpha(std::clamp(_group->Alpha() + (Get<TopBar>().IsWanted() ? -step : step), 0.0f, 1.0f));
  }

  CanvasGroup* _group = nullptr;
};

}  // namespace Vaskel
