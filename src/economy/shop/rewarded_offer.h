// An offer that a rewarded ad pays for, such as twice what the player has won.
#pragma once

#include <functional>
#include <vector>

#include "core/namespaces.h"

namespace pluck {
class Node;
class Object;
class Selectable;
}  // namespace pluck

namespace Vaskel {

// The one way to play a rewarded ad. The offer is withdrawn first, so that one ad pays only once: `withdraw`
// does that; the second form hides the offer's node; the third switches its button off, and on again as the
// ad ends if another ad is ready by then. Then `onCompleted` runs for an ad that was watched to its end, and
// `onClosed` for one that was closed early, which may bring the offer back. Both belong to `owner`, the
// object that made the offer, and are dropped if it has gone by then.
void PlayRewardedOffer(const Object& owner, const std::function<void()>& withdraw,
                       std::function<void()> onCompleted, std::function<void()> onClosed = {});
void PlayRewardedOffer(const Object& owner, Node& button, std::function<void()> onCompleted,
                       std::function<void()> onClosed = {});
void PlayRewardedOffer(const Object& owner, Selectable& button, std::function<void()> onCompleted);
// As the second, and the screen's ways out take no taps until the ad has ended, so that the player can't
// leave what the ad pays for before it has been paid.
void PlayRewardedOffer(const Object& owner, Node& button, const std::vector<Selectable*>& waysOut,
                       std::function<void()> onCompleted);

}  // namespace Vaskel
