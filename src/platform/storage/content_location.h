// Where the running program's content lies.
#pragma once

#include <filesystem>

#include "engine/content/assets.h"

namespace pluck {

// A program in a build tree has baked/ beside it and reads the source tree's content/. An installed one has
// both in ../share/pluck. `content`, unless it is empty, replaces the content folder. Throws ContentError
// when either folder is missing.
ContentFolders LocateContent(const std::filesystem::path& content = {});

}  // namespace pluck
