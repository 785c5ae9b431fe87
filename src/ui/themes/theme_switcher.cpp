/*
 * Connects widgets to the configuration's current themes. Enabling a switcher waits for the
 * configuration, picks the theme value named by its source, applies it and, if live, subscribes to
 * later changes; disabling drops the subscription. Each subclass only decides what to take from a
 * collection.
 */
#include "ui/themes/theme_switcher.h"

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vaskel {
namespace {

ThemeDataSO& ThemeOf(GameConfiguration& configuration, ThemeSource source) {
  if (source == ThemeSource::Road) return configuration.RoadTheme;
  return source == ThemeSource::NextLevel ? configuration.DifficultyNextLevelTheme
                                          : configuration.DifficultyCurrentLevelTheme;
}

}  // namespace

// A widget that is active from the scene's start may come alive before the configuration is registered.
void ThemeSwitcher::OnEnable() {
  GameServiceLocator::GetWhenAvailable<GameConfiguration>(this, &ThemeSwitcher::Follow);
}

void ThemeSwitcher::OnDisable() {
  // There is no theme yet if the widget is disabled before the configuration arrives.
  if (_currentTheme) _currentTheme->UnsubscribeAll(this);
}

void ThemeSwitcher::Follow(GameConfiguration& configuration) {
  // The configuration may arrive after the widget was disabled. Subscribing then would leave a
  // subscription that OnDisable has already missed.
  if (!IsActiveAndEnabled()) return;
  _currentTheme = ThemeOf(configuration, _source);
  if (_liveSwitch) _currentTheme->Subscribe(this, &ThemeSwitcher::OnThemeSet);
  // Applies the present value directly, so a switcher that isn't live is dressed too, once per
  // enabling.
  OnThemeSet(_currentTheme->Value());
}

void ThemeSwitcher::OnThemeSet(const ThemeAssetsCollectionScriptableObject* collection) {
  if (collection) SwitchTheme(*collection);
}

void ThemeSwitcherSpriteFromCollection::SwitchTheme(const ThemeAssetsCollectionScriptableObject& collection) {
  _widget.SetSprite(collection.Get<const Sprite*>(_key));
  // A colour under a sprite's key is its tint.
  const Color tint = collection.ColorAssets.contains(_key) ? collection.GetColor(_key) : kWhite;
  // White clears a tint left by the theme before. The widget's own alpha is kept, so a half-faded
  // image stays half faded.
  _widget.SetColor(tint.WithAlpha(_widget.Alpha()));
}

void ThemeSwitcherTextColorFromCollection::SwitchTheme(
    const ThemeAssetsCollectionScriptableObject& collection) {
  _widget.SetStyle(_widget.Style().Colored(collection.GetColor(_key)));
}

void ThemeSwitcherTextMaterialFromCollection::SwitchTheme(
    const ThemeAssetsCollectionScriptableObject& collection) {
  _widget.SetMaterial(collection.Get<TextMaterial>(_key));
}

// Holders without a match are hidden, so a theme that none names hides them all. A switcher placed
// inside a holder would be disabled along with it and miss the change that should show it again.
void ThemeSwitcherVisibility::SwitchTheme(const ThemeAssetsCollectionScriptableObject& collection) {
  for (const auto& [theme, holder] : _themesHolders) {
    if (holder) holder->SetActive(theme == collection.Theme);
  }
}

// The switcher holds a reference to the image, so it is put on the image's own node.
Image& ThemeSprite(Image& image, ThemeKey key, ThemeSource source) {
  image.GetNode().Add<ThemeSwitcherSpriteFromCollection>(image, key, source);
  return image;
}

Label& ThemeTextColor(Label& label, ThemeKey key, ThemeSource source) {
  label.GetNode().Add<ThemeSwitcherTextColorFromCollection>(label, key, source);
  return label;
}

Label& ThemeTextMaterial(Label& label, ThemeKey key, ThemeSource source) {
  label.GetNode().Add<ThemeSwitcherTextMaterialFromCollection>(label, key, source);
  return label;
}

}  // namespace Vaskel
