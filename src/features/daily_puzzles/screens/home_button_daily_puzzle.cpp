/*
 * Shows the daily puzzle button in its open or locked look and answers its press. OnBuild makes
 * the parts once and subscribes RefreshVisuals to the home view's activation; that method reads
 * the config, the date and whether today's puzzle is won, then plays the entrance. OnUpdate runs
 * it again when the date changes. A press asks the config afresh, and either shakes the locked
 * button or goes on to the daily puzzle.
 */
#include "features/daily_puzzles/screens/home_button_daily_puzzle.h"

#include "core/audio/sound_manager.h"
#include "core/flow/level_manager.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/animation/animator.h"
#include "engine/animation/shaker.h"
#include "engine/tween/tweens.h"
#include "features/daily_puzzles/daily_puzzles_config.h"
#include "features/daily_puzzles/daily_puzzles_system.h"
#include "ui/home/view_main_menu.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kOpenEntranceTime = 0.3s, kLockedEntranceTime = 0.1s;
constexpr float kLockedAlpha = 0.55f;

}  // namespace

void HomeButtonDailyPuzzle::OnBuild() {
  // The holder stays off until the first RefreshVisuals, and OnUpdate takes that as the sign that
  // there is nothing to refresh yet.
  _holder = &kit::Group(*this, "Holder").SetActive(false);
  _lockedUiShaker = &_holder->Add<Shaker>();
  // The pulse has a node of its own inside the holder, so it does not write to the scale that the
  // entrance drives.
  Node& pulsing = kit::Group(*_holder, "Pulsing");
  _buttonAttentionAnimation = &pulsing.Add<Animator>()
                                   .AddState("Idle")
                                   .AddState("Pulse", kit::Clips::Pulse(pulsing))
                                   .When("Highlight", true, "Pulse")
                                   .When("Highlight", false, "Idle");

  _button = &kit::PushButton(pulsing, "DailyButton", Fill(), kit::Gold);
  _button->OnClick.Subscribe(this, &HomeButtonDailyPuzzle::OnButtonPress);
  _calendar = &kit::Picture(*_button, Centered({0, 26}, {140, 140}), "icons/calendar_blank");
  _dayNumber = &kit::Text(*_calendar, Centered({0, -19}, {96, 74}), kit::Style::Heading.Sized(58));
  _notification = &kit::Badge(*_button, kit::Red, "!").Root;
  _lockedHolder = &kit::Picture(*_calendar, Centered({0, -12}, {92, 92}), "icons/padlock").GetNode();

  const Placement caption = Band(Anchor::Bottom, 50, 56, 16);
  _activeTitle = &kit::Term(*_button, caption, kit::Style::Small, "Daily/Button");
  _activeTitle->SetMaterial(kit::Outlined(kit::Gold.Line));
  _unlockLevel = &kit::Term(*_button, caption, kit::Style::Small, "Home/UnlockLevel", {{"LEVEL", ""}});
  _unlockLevel->SetMaterial(kit::Outlined(kit::Grey.Line));

  _home.DailyButton = _button;
  _home.OnActivatedCallbacks.Subscribe(this, &HomeButtonDailyPuzzle::RefreshVisuals);
}

// Midnight may pass while the home view is open.
void HomeButtonDailyPuzzle::OnUpdate() {
  if (_holder->IsActiveSelf() && Calendar::Today() != _today) RefreshVisuals();
}

void HomeButtonDailyPuzzle::RefreshVisuals() {
  const auto& config = DailyPuzzlesSystem::Config();
  const bool isOpen = config.DailyPuzzlesIsAvailable();
  // The date is kept here for OnUpdate to compare with. Without it a refresh would follow on every
  // frame and the entrance would start over each time.
  _today = Calendar::Today();
  _button->SetHue(isOpen ? kit::Gold : kit::Grey);
  _calendar->Saturation = isOpen ? 1 : 0;
  _calendar->SetAlpha(isOpen ? 1 : kLockedAlpha);
  _lockedHolder->SetActive(!isOpen);
  _unlockLevel->GetNode().SetActive(!isOpen);
  _unlockLevel->SetParameter("LEVEL", std::to_string(config.StartingLevelNumber));
  _activeTitle->GetNode().SetActive(isOpen);
  _dayNumber->GetNode().SetActive(isOpen);
  _dayNumber->SetText(std::to_string(Calendar::DayOfMonth(_today)));

  // A locked button does not ask for attention, even though today's puzzle is not won.
  const bool isDue = isOpen && !DailyPuzzlesSystem::IsTodayCompleted();
  _notification->SetActive(isDue);
  _buttonAttentionAnimation->SetBool("Highlight", isDue);

  // An entrance still running is stopped first, or two tweens would drive the same scale. The new
  // one starts from 0, so each refresh plays it again.
  _entrance.Kill();
  _holder->SetActive(true).SetLocalScale(0);
  _entrance =
      TweenScale(*_holder, 1, isOpen ? kOpenEntranceTime : kLockedEntranceTime).SetEase(Ease::OutBack);
}

void HomeButtonDailyPuzzle::OnButtonPress() {
  const auto& states = Get<StateMachine>();
  // The press is answered in the locked look too: the button stays clickable, and this test
  // decides between the refusal and the calendar.
  if (!DailyPuzzlesSystem::Config().DailyPuzzlesIsAvailable()) {
    PlaySound(&SoundCatalogue::Refusal);
    _lockedUiShaker->Shake();
  } else if (states.IsStayingIn(states.Menu)) {
    // Otherwise the calendar would open over the level that is on its way.
    Get<LevelManager>().GoToDailyPuzzle();
  }
}

}  // namespace Vaskel
