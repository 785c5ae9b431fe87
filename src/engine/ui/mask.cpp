/*
 * Has the painter clip to its node before anything is drawn.
 */
#include "engine/ui/mask.h"

#include "engine/render/painter.h"

namespace pluck {

void Mask::OnPrepareDraw(Painter& painter) const {
  painter.ClipTo(GetNode());
}

}  // namespace pluck
