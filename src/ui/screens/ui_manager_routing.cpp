// Which screen answers which event of the game.
#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "ui/bars/bottom_navigation_menu.h"
#include "ui/home/view_main_menu.h"
#include "ui/screens/ui_manager.h"
#include "ui/stack/base_screen.h"

namespace Vaskel {
namespace {

// Each time the view comes to the top, whoever opened it or closed what covered it.
template <class View>
void KeepTabInStep(void (BottomNavigationMenu::*turnOn)()) {
  UIManager::GetScreen<View>().GetBaseScreen().onActivated.Subscribe(&Get<BottomNavigationMenu>(), turnOn);
}

}  // namespace

void UIManager::OnStart() {
  _stateMachine = &Get<StateMachine>();
  _soundManager = &Get<SoundManager>();
  _stateMachine->Menu.SubscribeBegin(this, &UIManager::MENU_OnTrigger_BEGIN);
  KeepTabInStep<ViewMainMenu>(&BottomNavigationMenu::OnHomeTriggerNavigationOn);
}

void UIManager::MENU_OnTrigger_BEGIN() {
  ShowScreen<ViewMainMenu>({}, {.HideCurrent = true});
}

}  // namespace Vaskel
