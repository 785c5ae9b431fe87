/*
 * Builds the nodes of a single tab and of the bar that holds three of them. Each OnBuild fills in
 * the pointers that the other methods of its class use without a null check. The bar subscribes to
 * OnChecked of its tabs, which is how a checked tab reaches the handler that opens its view.
 */
#include "engine/ui/canvas_group.h"
#include "ui/bars/bottom_navigation_menu.h"
#include "ui/bars/icon_toggle_tab.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

constexpr float kBarHeight = 184;
constexpr float kTabWidth = 352;
constexpr Vec2 kIconSize{120, 120};
// The bar overshoots as it slides in, and must not leave the screen's edge.
constexpr float kSkirt = 60;

}  // namespace

void IconToggleTab::OnBuild() {
  _button = &GetNode().Add<Button>();
  _button->OnClick.Subscribe(this, &IconToggleTab::OnClick);

  // The second inset is 184 - 214 = -30, so the raised background stands 30 above the bar and
  // makes up the full kHeight.
  Node& raised = kit::Group(*this, "Raised", Fill({8, kBarHeight - BottomNavigationMenu::kHeight, 8, 0}));
  _activeBackground = &raised.Add<CanvasGroup>();
  kit::Picture(raised, Fill({.Bottom = -kSkirt}), "ui/tab");
  _title = &kit::Term(raised, Band(Anchor::Bottom, 40, 64, 20), kit::Style::Small.Sized(46), _term);
  _title->SetMaterial(kit::Outlined(kit::Blue.Line));

  Node& squashed = kit::Group(*this, "Content", Centered({0, 12}, kIconSize));
  kit::SquashWhenPressed(*_button, squashed);
  _icon = &kit::Picture(squashed, Centered({0, 0}, kIconSize), _iconName);
  // The padlock and the dot are children of the icon, so they move and squash along with it. Both
  // begin hidden.
  _iconLocked = &kit::Picture(*_icon, At(Anchor::BottomRight, {-6, 26}, {68, 68}), "icons/padlock");
  _iconNotification = &kit::Picture(*_icon, At(Anchor::TopRight, {-4, -12}, {40, 40}), "ui/dot_red");
  _iconLocked->GetNode().SetActive(false);
  _iconNotification->GetNode().SetActive(false);
}

void BottomNavigationMenu::OnBuild() {
  // The slides move and switch off this child, not the menu's own node, which stays where it is in
  // the stack.
  _holder = &kit::Group(*this, "Holder");
  // ShowAnimated and HideAnimated fetch this group from the holder and use it unchecked, so it has
  // to be added here.
  _holder->Add<CanvasGroup>();
  Node& bar = kit::Group(*_holder, "Bar", Band(Anchor::Bottom, kBarHeight / 2, kBarHeight));
  bar.Add<TouchArea>();
  bar.Add<ToggleTabGroup>();
  kit::Picture(bar, Fill({.Bottom = -kSkirt}), "ui/tab_bar");

  // Columns -1, 0 and 1 put the tab centres at -352, 0 and 352, so the tabs touch without
  // overlapping and span 1056 in all.
  const auto place = [](float column) { return Centered({column * kTabWidth, 0}, {kTabWidth, kBarHeight}); };
  _shopToggle = &bar.AddChild<IconToggleTab>("_shopToggle", place(-1), "icons/shop", "Home/Shop");
  _homeToggle = &bar.AddChild<IconToggleTab>("_homeToggle", place(0), "icons/house",
                                             ScriptTerms::Game_board::gameboard_home, true);
  _leagueToggle = &bar.AddChild<IconToggleTab>("_leagueToggle", place(1), "icons/cup_gold",
                                               ScriptTerms::Leagues::league_title_tuto);
  _shopToggle->OnChecked.Subscribe(this, &BottomNavigationMenu::OnShopToggleOn);
  _homeToggle->OnChecked.Subscribe(this, &BottomNavigationMenu::OnHomeToggleOn);
  _leagueToggle->OnChecked.Subscribe(this, &BottomNavigationMenu::OnLeagueToggleOn);
}

}  // namespace Vaskel
