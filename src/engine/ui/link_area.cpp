/*
 * Asks the label on its node for the link under a point, and signals a tap only if it began and
 * ended on the same link.
 */
#include "engine/ui/link_area.h"

#include "engine/ui/label.h"

namespace pluck {

void LinkArea::OnRelease(const Finger& finger, bool tapped) {
  const std::optional<std::string> link = LinkAt(ToLocal(finger.Position));
  if (tapped && link && link == LinkAt(ToLocal(finger.StartPosition))) OnLinkClick.Invoke(*link);
}

std::optional<std::string> LinkArea::LinkAt(Vec2 local) const {
  const auto* label = GetNode().GetComponent<Label>();
  return label ? label->LinkAt(local) : std::nullopt;
}

}  // namespace pluck
