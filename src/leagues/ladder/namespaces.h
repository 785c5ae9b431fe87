// The namespace of the league engine. It and the game see each other without qualification.
#pragma once

#include "core/namespaces.h"

namespace VaskelLeagues {
using namespace Vaskel;
}

namespace Vaskel {
using namespace VaskelLeagues;
}
