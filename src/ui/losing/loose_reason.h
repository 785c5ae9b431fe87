// Why a level is about to be lost.
#pragma once

namespace Vaskel {

enum class LooseReason { OutOfSpace = 0, OutOfTime = 1 };

}  // namespace Vaskel
