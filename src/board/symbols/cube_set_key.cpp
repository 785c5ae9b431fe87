/*
 * Pairs the cube's linked symbol, by address, with its linked skin.
 */
#include "board/symbols/cube_set_key.h"

#include "board/cube/cube_element.h"

namespace Vaskel {

CubeSetKey CubeSetKey::Of(const CubeElement& cube) {
  return {cube.LinkedSymbol(), cube.LinkedSkinIndex()};
}

}  // namespace Vaskel
