/*
 * Finds the content and baked folders from the executable's own place, and checks both before
 * returning them.
 */
#include "platform/storage/content_location.h"

#include "engine/content/json.h"

namespace pluck {

ContentFolders LocateContent(const std::filesystem::path& content) {
  namespace fs = std::filesystem;
  // The link leads to the binary itself, so the working directory doesn't matter.
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  // A program in /usr/bin gets /usr/share/pluck.
  const fs::path installed = programs.parent_path() / "share" / "pluck";

  ContentFolders folders{installed / "content", installed / "baked"};
  if (fs::is_directory(programs / "baked")) folders = {PLUCK_SOURCE_CONTENT, programs / "baked"};
  if (!content.empty()) folders.Content = content;

  for (const fs::path& folder : {folders.Content, folders.Baked}) {
    if (!fs::is_directory(folder)) {
      throw ContentError("The game's content is missing: there is no folder " + folder.string());
    }
  }
  return folders;
}

}  // namespace pluck
