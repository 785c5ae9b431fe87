/*
 * Hands the group's alpha to the painter before drawing.
 */
#include "engine/ui/canvas_group.h"

#include "engine/render/painter.h"

namespace pluck {

void CanvasGroup::OnPrepareDraw(Painter& painter) const {
  painter.Fade(_alpha);
}

}  // namespace pluck
