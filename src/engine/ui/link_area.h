// Makes the links of the label on its node tappable. Between them, fingers pass through.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/touch_area.h"

namespace pluck {

class LinkArea : public TouchArea {
 public:
  // With the link's id.
  Signal<const std::string&> OnLinkClick;

 protected:
  bool Contains(Vec2 local) const override { return LinkAt(local).has_value(); }
  bool Answers() const override { return GroupsAllowInteraction(); }
  void OnRelease(const Finger& finger, bool tapped) override;

 private:
  std::optional<std::string> LinkAt(Vec2 local) const;
};

}  // namespace pluck
