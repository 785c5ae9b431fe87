// Gives each finger to the one widget that is to answer it.
#pragma once

#include <vector>

#include "engine/ui/touch_area.h"

namespace pluck {

class TouchRouter {
 public:
  void Press(const Finger& finger);
  void Hold(const Finger& finger);
  void Release(const Finger& finger, bool cancelled);

 private:
  struct Grip {
    int Finger = 0;
    // What the finger came down on, and what answers it now.
    Handle<TouchArea> Origin, Holder;
  };

  bool IsFree(const TouchArea& area) const;
  TouchArea* Thief(const TouchArea& origin, const Finger& finger) const;
  void Reconsider(Grip& grip, const Finger& finger) const;

  std::vector<Grip> _grips;
};

}  // namespace pluck
