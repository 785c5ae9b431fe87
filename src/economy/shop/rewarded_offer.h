// An offer that a rewarded ad pays for, such as twice what the player has won.
#pragma once

#include <functional>

#include "core/namespaces.h"

namespace pluck {
class Node;
class Object;
}  // namespace pluck

namespace Vaskel {

// Plays the ad. The offer is withdrawn first, so that one ad pays only once: `withdraw` does that, or the
// second form hides the offer's button. Then `onCompleted` runs for an ad that was watched to its end, and
// `onClosed` for one that was closed early, which may bring the offer back. Both belong to `owner`, and are
// dropped if it has gone by then.
void PlayRewardedOffer(const Object& owner, const std::function<void()>& withdraw,
                       std::function<void()> onCompleted, std::function<void()> onClosed = {});
void PlayRewardedOffer(const Object& owner, Node& button, std::function<void()> onCompleted,
                       std::function<void()> onClosed = {});

}  // namespace Vaskel
