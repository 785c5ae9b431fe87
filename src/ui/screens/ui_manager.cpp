/*
 * Turns a request for a screen's name into a push on the ScreenManager's stack, and the push into
 * the screen's own opening. Open chains the requests: OpenAfter waits for the one before it, then
 * calls Push and starts Activate. The stack switches screens in its late update, so Activate waits
 * for the node to become active before it calls OnShowScreen. OpenAndAwait runs the same path,
 * then stays until the screen has closed and hands back its result.
 */
#include "ui/screens/ui_manager.h"

#include <ranges>

#include "core/services/game_service_locator.h"
#include "core/state/game_state_event.h"
#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "ui/stack/screen_manager.h"
#include "ui/stack/service_locator.h"

namespace Vaskel {
namespace {

struct LatestOpening {
  Task<> Push;
};

ScreenManager& Screens() {
  return ServiceLocator::Get<ScreenManager>();
}

BaseMenuScreen* ControllerOf(const BaseScreen* screen) {
  return screen ? screen->GetNode().GetComponent<BaseMenuScreen>() : nullptr;
}

// Opened now, it would be set up and then hidden.
bool IsLeaving(const BaseScreen& screen) {
  return screen.IsTransitioning() && !screen.IsVisible();
}

bool Replaces(const BaseMenuScreen& opening, const BaseMenuScreen& other) {
  // Without this, a root or tab that is opened again while on the stack would be dismissed just
  // before Push brings it to the top.
  if (&opening == &other) return false;
  return opening.Role == ScreenRole::Root ||
         (opening.Role == ScreenRole::Tab && other.Role == ScreenRole::Tab);
}

void DismissReplacedBy(const BaseMenuScreen& opening) {
  const std::vector stack = Screens().Breadcrumbs();
  for (const auto& entry : std::views::reverse(stack)) {
    BaseMenuScreen* other = ControllerOf(entry.screen.Get());
    if (other && Replaces(opening, *other)) other->Dismiss();
  }
}

}  // namespace

void UIManager::OnCreate() {
  GameServiceLocator::Register(*this);
}

BaseMenuScreen& UIManager::Find(std::string_view name) {
  return *Handle(ControllerOf(&Screens().GetScreen(name)));
}

Task<> UIManager::Open(std::string name, ShowCallback onShow, ShowOptions options) {
  Task<>& latest = AppLocal<LatestOpening>().Push;
  // The previous task is handed over before `latest` is overwritten, which links the requests into
  // a queue.
  return latest = OpenAfter(latest, std::move(name), std::move(onShow), std::move(options));
}

Task<> UIManager::OpenAfter(Task<> earlier, std::string name, ShowCallback onShow, ShowOptions options) {
  const Handle<BaseMenuScreen> screen = Find(name);
  BaseMenuScreen* current = ControllerOf(Screens().Current());
  if (options.HideCurrent && current) current->Dismiss();
  co_await NextFrame();

  if (options.StateLock) options.StateLock->IncrementLock(LOCK_SCREEN);
  while (earlier.IsRunning() || Screens().IsChangePending() || IsLeaving(screen->GetBaseScreen())) {
    co_await NextFrame();
  }
  Push(*screen, std::move(onShow), std::move(options.OnHide));
  Activate(*screen, options.StateLock);
}

void UIManager::Push(BaseMenuScreen& screen, ShowCallback onShow, std::function<void(HideResult)> onHide) {
  DismissReplacedBy(screen);
  Screens().BringToTop(screen.GetBaseScreen());
  screen._phase = BaseMenuScreen::OpenPhase::Pushed;
  // Activate remembers this count. If the screen is pushed again, say from 3 to 4, while the first
  // Activate still waits, that one finds 4 instead of 3 and skips OnShowScreen, but it still gives
  // its lock back.
  ++screen._openings;
  screen.Result = nullptr;
  screen.OnShowCallbacks.Clear();
  screen.OnHiddenCallbacks.Clear();
  if (onShow) screen.OnShowCallbacks.Subscribe(&screen, std::move(onShow));
  if (onHide) screen.OnHiddenCallbacks.Subscribe(&screen, std::move(onHide));
  if (BaseMenuScreen* current = ControllerOf(Screens().Current())) current->OnDeactivated();
}

Task<> UIManager::Activate(BaseMenuScreen& screen, GameStateEventSO* stateLock) {
  const Node& node = screen.GetNode();
  const auto isWanted = [&screen, opening = screen._openings] {
    return screen.IsOpen() && screen._openings == opening;
  };
  if (node.IsActiveInHierarchy()) {
    Log::Info("is already active " + node.Name());
  } else {
    co_await WaitUntil([&] { return node.IsActiveInHierarchy() || !isWanted(); });
  }
  if (isWanted()) RunGuarded([&] { screen.OnShowScreen(); });
  if (stateLock) stateLock->DecrementLock(LOCK_SCREEN);
}

Task<HideResult> UIManager::OpenAndAwait(std::string name, ShowCallback onShow, ShowOptions options) {
  const Handle<BaseMenuScreen> screen = Find(name);
  GameStateEventSO* stateLock = options.StateLock;
  // Shared, because the callback stays with the screen and can outlive this coroutine. The
  // optional tells a close without a result, which stores a null, from no answer yet.
  const auto answer = std::make_shared<std::optional<HideResult>>();
  options.OnHide = [answer, onHide = std::move(options.OnHide)](const HideResult& result) {
    *answer = result;
    if (onHide) onHide(result);
  };

  // Comes on top of the hold that OpenAfter takes, since Activate gives that one back as soon as
  // the screen has opened.
  if (stateLock) stateLock->IncrementLock(LOCK_SCREEN);
  co_await Open(std::move(name), std::move(onShow), std::move(options));
  // A later opener of the same screen takes the answer, but not the wait's end.
  co_await WaitUntil([&] { return answer->has_value() || !screen->IsOpen(); });
  if (stateLock) stateLock->DecrementLock(LOCK_SCREEN);
  co_return answer->value_or(nullptr);
}

}  // namespace Vaskel
