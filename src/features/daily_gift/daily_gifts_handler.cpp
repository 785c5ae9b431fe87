/*
 * Lays out the boxes and runs a pick from the tap to the last reveal. A tap starts OnGiftClick and
 * keeps its task in _opening, so that Reset can stop a reveal that is still waiting.
 */
#include "features/daily_gift/daily_gifts_handler.h"

#include "core/audio/sound_manager.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "features/daily_gift/daily_gift_system.h"

namespace Vaskel {
namespace {

constexpr Seconds kRevealDelay = 1200ms;
constexpr std::array kColours{"red", "blue", "green"};
constexpr float kPitch = 270;

}  // namespace

void DailyGiftsHandler::OnBuild() {
  for (std::size_t i = 0; i < _chests.size(); ++i) {
    // Indices 0, 1 and 2 land at x = -270, 0 and 270.
    const Placement place = Centered({kPitch * (static_cast<float>(i) - 1), 0}, {250, 250});
    _chests[i] = &GetNode().AddChild<DailyGiftChest>("Chest", place, kColours[i]);
  }
  Setup([this](DailyGiftChest& gift) { _opening = OnGiftClick(gift); });
}

void DailyGiftsHandler::Setup(const std::function<void(DailyGiftChest&)>& onGiftClick) {
  for (DailyGiftChest* chest : _chests) chest->Setup(onGiftClick);
}

Task<> DailyGiftsHandler::OnGiftClick(DailyGiftChest& gift) {
  OnGiftClicked.Invoke(gift);
  Get<DailyGiftSystem>().OnClaimed();
  PlaySound(&SoundCatalogue::ChestOpen);
  const std::vector<RemoteConfigEconomyAmount> rewards =
      Get<GameConfiguration>().DailyGiftConfig->GetDailyRewards();
  // The picked box takes the first reward, whichever box it is.
  for (DailyGiftChest* chest : _chests)
    chest == &gift ? chest->Open(rewards.front(), false) : chest->SetNotPicked();

  co_await Delay(kRevealDelay);
  // Counts from 1 because the first reward is gone. Opening with true only displays, so these
  // boxes owe nothing.
  for (std::size_t next = 1; DailyGiftChest * chest : _chests) {
    if (chest != &gift) chest->Open(rewards[next++], true);
  }
}

void DailyGiftsHandler::Reset() {
  // Cancelled first, or a late reveal would open boxes that have just been reset.
  _opening.Cancel();
  for (DailyGiftChest* chest : _chests) chest->Reset();
}

}  // namespace Vaskel
