// A fixture with the basic services and nothing that reacts to them: no systems, no screens, no first state.
#pragma once

#include "support/game_test.h"

namespace Vaskel {

class ServicesTest : public GameTest {
 protected:
  ServicesTest() { StartServices(); }

  // Starts them anew over the same saved data.
  void StartServices();
};

}  // namespace Vaskel
