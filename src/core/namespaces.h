// The game's namespaces, which see each other and the engine without qualification.
#pragma once

namespace pluck {}

// The game.
namespace Vaskel {
// Small tools that every feature uses.
inline namespace Tools {}
}  // namespace Vaskel

// The observable data assets.
namespace Drovane::DataSystem {
using namespace Vaskel;
}  // namespace Drovane::DataSystem

namespace Vaskel {
using namespace pluck;
using namespace Drovane::DataSystem;
}  // namespace Vaskel
