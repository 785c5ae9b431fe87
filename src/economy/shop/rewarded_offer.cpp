#include "economy/shop/rewarded_offer.h"

#include <utility>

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
        restore();
        if (onCompleted) onCompleted();
      },
      restore);
}

}  // namespace Vaskel
