// A cube's kind: two cubes match exactly when their keys are equal.
#pragma once

#include "core/namespaces.h"

namespace Vaskel {

class CubeElement;
class SymbolScriptableObject;

// It has no order, because one by address would differ from run to run.
struct CubeSetKey {
  static CubeSetKey Of(const CubeElement& cube);

  const SymbolScriptableObject* Symbol = nullptr;
  int SkinId = 0;

  bool operator==(const CubeSetKey&) const = default;
};

}  // namespace Vaskel
