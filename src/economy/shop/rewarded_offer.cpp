/*
 * Each form ends in the first one, which withdraws the offer and then gives the bridge a single
 * callback that picks what to run by how the ad ended. The other forms only build the functions
 * for it. What runs during the call may hold plain references, while what runs after the ad holds
 * handles or its own copies, since the widgets may be gone by then.
 */
#include "economy/shop/rewarded_offer.h"

#include <utility>
#include <vector>

#include "core/bridge/vaskel_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/selectable.h"

namespace Vaskel {

void PlayRewardedOffer(const Object& owner, const std::function<void()>& withdraw,
                       std::function<void()> onCompleted, std::function<void()> onClosed) {
  if (withdraw) withdraw();
  const auto onEnded = [onCompleted = std::move(onCompleted),
                        onClosed = std::move(onClosed)](bool completed) {
    const std::function<void()>& then = completed ? onCompleted : onClosed;
    // Either function may be empty, as onClosed is by default, and calling an empty std::function
    // throws.
    if (then) then();
  };
  VaskelManager::PlayRewarded({&owner, onEnded});
}

void PlayRewardedOffer(const Object& owner, Node& button, std::function<void()> onCompleted,
                       std::function<void()> onClosed) {
  PlayRewardedOffer(
      owner, [&button] { button.SetActive(false); }, std::move(onCompleted), std::move(onClosed));
}

void PlayRewardedOffer(const Object& owner, Selectable& button, std::function<void()> onCompleted) {
  const auto restore = [button = Handle(&button)] {
    if (button) button->SetInteractable(VaskelManager::RewardedAvailable());
  };
  PlayRewardedOffer(
      owner, [&button] { button.SetInteractable(false); },
      [restore, onCompleted = std::move(onCompleted)] {
        // Runs before onCompleted, so that whatever onCompleted does to the button has the last
        // word.
        restore();
        if (onCompleted) onCompleted();
      },
      restore);
}

void PlayRewardedOffer(const Object& owner, Node& button, const std::vector<Selectable*>& waysOut,
                       std::function<void()> onCompleted) {
  std::vector<Handle<Selectable>> held(waysOut.begin(), waysOut.end());
  const auto release = [held] {
    for (const Handle<Selectable>& way : held) {
      // Switches on each way out that still exists, without regard to its state before the ad.
      if (way) way->SetInteractable(true);
    }
  };
  const auto withdraw = [&button, &held] {
    button.SetActive(false);
    for (const Handle<Selectable>& way : held) way->SetInteractable(false);
  };
  // An ad that is closed early gives back the ways out but not the offer, whose node stays hidden.
  PlayRewardedOffer(
      owner, withdraw,
      [release, onCompleted = std::move(onCompleted)] {
        release();
        if (onCompleted) onCompleted();
      },
      release);
}

}  // namespace Vaskel
