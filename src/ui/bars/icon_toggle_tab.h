// A tab of the bottom menu, and the group that keeps one of them on.
#pragma once

#include <string_view>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pluck {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class ToggleTabGroup;

class IconToggleTab : public Component {
 public:
  static constexpr float Y_OFFSET = 35;
  static constexpr float SCALE = 1.4f;

  IconToggleTab(std::string_view icon, std::string_view term, bool isOn = false)
      : _iconName(icon), _term(term), _isOn(isOn) {}

  bool IsOn() const { return _isOn; }
  void OnClick();
  void AnimateSet(bool isOn);
  void SilentSet(bool isOn);

  // For the feature behind the tab. The lock and the dot are inactive at first.
  Button& GetButton() const { return *_button; }
  Image& Icon() const { return *_icon; }
  Image& IconLocked() const { return *_iconLocked; }
  Image& IconNotification() const { return *_iconNotification; }
  Label& Title() const { return *_title; }

  // A tap has turned it on.
  Signal<> OnChecked;

 protected:
  void OnBuild() override;
  void OnCreate() override;

 private:
  std::string_view _iconName, _term;
  Button* _button = nullptr;
  CanvasGroup* _activeBackground = nullptr;
  Image* _icon = nullptr;
  Image* _iconLocked = nullptr;
  Image* _iconNotification = nullptr;
  Label* _title = nullptr;
  bool _isOn;
  ToggleTabGroup* _group = nullptr;
  Sequence _sequence;
};

class ToggleTabGroup : public Component {
 public:
  void OnValueChanged(const IconToggleTab& tab, bool isOn);

 protected:
  void OnCreate() override { _tabs = GetNode().GetComponentsInChildren<IconToggleTab>(); }

 private:
  std::vector<IconToggleTab*> _tabs;
};

}  // namespace Vaskel
