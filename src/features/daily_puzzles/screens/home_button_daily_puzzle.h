// The calendar beside the home view's play button. It asks for attention until today's puzzle is won.
#pragma once

#include "core/time/calendar.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pluck {
class Animator;
class Image;
class Label;
class Shaker;
}  // namespace pluck

namespace Vaskel {

namespace kit {
class ButtonWidget;
}

class ViewMainMenu;

class HomeButtonDailyPuzzle : public Component {
 public:
  // It becomes the view's DailyButton.
  explicit HomeButtonDailyPuzzle(ViewMainMenu& home) : _home(home) {}

  void OnButtonPress();
  void RefreshVisuals();

 protected:
  void OnBuild() override;

 private:
  void OnUpdate() override;

  ViewMainMenu& _home;
  kit::ButtonWidget* _button = nullptr;
  Node *_holder = nullptr, *_lockedHolder = nullptr, *_notification = nullptr;
  Image* _calendar = nullptr;
  Label *_dayNumber = nullptr, *_activeTitle = nullptr, *_unlockLevel = nullptr;
  Animator* _buttonAttentionAnimation = nullptr;
  Shaker* _lockedUiShaker = nullptr;

  DateTime _today;
  Tween _entrance;
};

}  // namespace Vaskel
