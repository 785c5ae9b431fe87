// Pictures, texts, and the surfaces that they stand on.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/host.h"
#include "ui/kit/palette.h"

namespace Vaskel::kit {

// Glyphs are solid white, where the other pictures have colours and an outline.
constexpr bool IsGlyph(std::string_view sprite) {
  return sprite.starts_with("glyphs/");
}

// An empty node, to switch or move several widgets as one.
Node& Group(Host parent, std::string name, const Placement& placement = Fill());

// Keeps its shape, unless it is nine-sliced. With an empty name it is blank until it is given a sprite.
Image& Picture(Host parent, const Placement& placement, std::string_view sprite, Color tint = kWhite);
// A nine-sliced sprite whose borders are scaled with its height, so that round ends stay round.
Image& Capsule(Host parent, const Placement& placement, std::string_view sprite);

// A number, a name, or a text that is set later.
Label& Text(Host parent, const Placement& placement, const TextStyle& style, std::string text = {});
// Follows the language. With an empty term it is blank.
Label& Term(Host parent, const Placement& placement, const TextStyle& style, std::string_view term,
            TextParameters parameters = {});

// These fill the parent and stop fingers.
Image& Backdrop(Host parent, std::string_view sprite = "ui/backdrop");
Image& Dimmer(Host parent);

// Ivory in a thick frame. It stops fingers.
Image& Panel(Host parent, const Placement& placement);
// A lighter panel, for an offer or a shop item.
Image& Card(Host parent, const Placement& placement);
// Dark with a bright rim.
Image& Frame(Host parent, const Placement& placement);
// A hollow in ivory, and one in anything dark.
Image& Well(Host parent, const Placement& placement);
Image& DarkWell(Host parent, const Placement& placement);

struct RibbonParts {
  Image& Cloth;
  Label& Title;
};
// Best 160 high.
RibbonParts Ribbon(Host parent, const Placement& placement, std::string_view term, const Hue& hue = Purple);

}  // namespace Vaskel::kit
