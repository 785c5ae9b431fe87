// Finished clips kept under $XDG_CACHE_HOME/pluck by a hash of all that went into them, shared by every build
// folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace pluck::bake {

class ClipCache {
 public:
  // Uses `fallback` where the user has no cache folder that can be written to.
  explicit ClipCache(const std::filesystem::path& fallback);

  // The file made from `recipe`. When there is none yet, `make` writes it; a build that wants the same file
  // meanwhile waits for it. An entry appears whole or not at all.
  std::filesystem::path Fetch(std::string_view recipe,
                              const std::function<void(const std::filesystem::path&)>& make) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace pluck::bake
