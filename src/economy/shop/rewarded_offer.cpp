#include "economy/shop/rewarded_offer.h"

#include <utility>

#include "core/bridge/vaskel_manager.h"
#include "engine/scene/node.h"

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

}  // namespace Vaskel
