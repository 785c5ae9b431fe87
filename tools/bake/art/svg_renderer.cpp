/*
 * Turns a sprite's SVG into pixels by running rsvg-convert, and keeps the result as a PNG named
 * after a hash of the SVG and the size in pixels. Files get their final name by a rename, so no
 * lock is needed: two callers that miss at once both render, and the later rename replaces the
 * earlier file.
 */
#include "svg_renderer.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "files.h"

namespace pluck::art {
namespace {

namespace fs = std::filesystem;

fs::path UserCacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
    return fs::path(cache) / "pluck/art";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/pluck/art";
  // The constructor fails to use an empty path and so takes the fallback.
  return {};
}

bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  // A status of 0 means that the child exited normally with code 0.
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

SvgRenderer::SvgRenderer(const fs::path& fallbackFolder) : _cacheFolder(UserCacheFolder()) {
  std::error_code error;
  fs::create_directories(_cacheFolder, error);
  // Creating a folder that exists succeeds even if it is read-only, hence the separate check for
  // write access.
  if (error || access(_cacheFolder.c_str(), W_OK) != 0) {
    _cacheFolder = fallbackFolder;
    fs::create_directories(_cacheFolder);
  }
}

Image SvgRenderer::Render(const Sprite& sprite) const {
  // Rounds to nearest: 33 units at scale 1.5 are 49.5, so 50 pixels.
  const long width = std::lround(sprite.Size[0] * sprite.Scale);
  const long height = std::lround(sprite.Size[1] * sprite.Scale);
  if (width < 1 || height < 1) throw std::runtime_error("the picture is smaller than a pixel");

  const fs::path cached =
      _cacheFolder / fmt::format("{:016x}_{}x{}.png", std::hash<std::string>()(sprite.Svg), width, height);
  if (!fs::exists(cached)) {
    const fs::path input = TemporaryBeside(cached);
    const fs::path output = TemporaryBeside(cached);
    WriteFileAtomically(input, sprite.Svg);
    const bool rendered =
        Run({"rsvg-convert", "-w", std::to_string(width), "-h", std::to_string(height), "-o", output, input});
    fs::remove(input);
    if (!rendered) {
      // Does nothing if the renderer stopped before it made the file.
      fs::remove(output);
      throw std::runtime_error("rsvg-convert could not render it");
    }
    fs::rename(output, cached);
  }
  return Blaming(cached, [&] { return Image::FromPng(ReadFile(cached)); });
}

}  // namespace pluck::art
