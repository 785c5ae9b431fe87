// Draws the scene as it stands into a PNG, when PLUCK_GALLERY names a folder, so that a page of widgets can
// be looked at as well as checked.
#pragma once

#include <string>

namespace pluck {

void DrawIntoGallery(const std::string& page);

}  // namespace pluck
