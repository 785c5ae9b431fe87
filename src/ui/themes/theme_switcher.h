// Components that dress a widget in the current theme, and one-line ways to add them.
#pragma once

#include <vector>

#include "core/data/data_assets.h"
#include "core/tools/pair.h"
#include "engine/scene/node.h"
#include "ui/themes/theme.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class GameConfiguration;

// Which of the configuration's current themes a widget follows.
enum class ThemeSource { CurrentLevel, NextLevel, Road };

// Applies the theme whenever it is enabled. Until one is chosen, the widget stays as it was built.
class ThemeSwitcher : public Component {
 public:
  explicit ThemeSwitcher(ThemeSource source, bool liveSwitch = true)
      : _source(source), _liveSwitch(liveSwitch) {}

  virtual void SwitchTheme(const ThemeAssetsCollectionScriptableObject& collection) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow(GameConfiguration& configuration);
  void OnThemeSet(const ThemeAssetsCollectionScriptableObject* collection);

  ThemeSource _source;
  // Also follows changes while it is enabled.
  bool _liveSwitch;
  Handle<ThemeDataSO> _currentTheme;
};

// Gives one widget what the theme holds under one key.
template <class Widget>
class KeyedThemeSwitcher : public ThemeSwitcher {
 public:
  KeyedThemeSwitcher(Widget& widget, AssetsCollectionKeys key, ThemeSource source, bool liveSwitch = true)
      : ThemeSwitcher(source, liveSwitch), _widget(widget), _key(key) {}

 protected:
  Widget& _widget;
  AssetsCollectionKeys _key;
};

class ThemeSwitcherSpriteFromCollection : public KeyedThemeSwitcher<Image> {
 public:
  using KeyedThemeSwitcher::KeyedThemeSwitcher;
  void SwitchTheme(const ThemeAssetsCollectionScriptableObject& collection) override;
};

class ThemeSwitcherTextColorFromCollection : public KeyedThemeSwitcher<Label> {
 public:
  using KeyedThemeSwitcher::KeyedThemeSwitcher;
  void SwitchTheme(const ThemeAssetsCollectionScriptableObject& collection) override;
};

class ThemeSwitcherTextMaterialFromCollection : public KeyedThemeSwitcher<Label> {
 public:
  using KeyedThemeSwitcher::KeyedThemeSwitcher;
  void SwitchTheme(const ThemeAssetsCollectionScriptableObject& collection) override;
};

// Shows each holder under its own theme only. Put it on their parent.
class ThemeSwitcherVisibility : public ThemeSwitcher {
 public:
  using Holders = std::vector<Pair<Theme, Handle<Node>>>;

  ThemeSwitcherVisibility(Holders holders, ThemeSource source, bool liveSwitch = true)
      : ThemeSwitcher(source, liveSwitch), _themesHolders(std::move(holders)) {}
  void SwitchTheme(const ThemeAssetsCollectionScriptableObject& collection) override;

 private:
  Holders _themesHolders;
};

using ThemeKey = AssetsCollectionKeys;

// Each returns the widget that it was given.
//
//   ThemeSprite(tray.AddChild<Image>("Frame", Fill(), "ui/frame"), ThemeKey::difficulty_game_bar_frame);
Image& ThemeSprite(Image& image, ThemeKey key, ThemeSource source = ThemeSource::CurrentLevel);
Label& ThemeTextColor(Label& label, ThemeKey key, ThemeSource source = ThemeSource::CurrentLevel);
Label& ThemeTextMaterial(Label& label, ThemeKey key, ThemeSource source = ThemeSource::CurrentLevel);

}  // namespace Vaskel
