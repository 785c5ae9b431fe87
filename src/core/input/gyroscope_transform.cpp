/*
 * Takes the attitude from the ports that are current at the call.
 */
#include "core/input/gyroscope_transform.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"

namespace Vaskel {

Quat GyroscopeTransform::QuatAccGetter() {
  return Ports::Current().Device.Attitude();
}

}  // namespace Vaskel
