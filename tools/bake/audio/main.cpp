// pluck-bake-audio: renders the scores into the game's clips and lists them in audio.json.

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "audio_file.h"
#include "clip_cache.h"
#include "notation.h"
#include "synthesizer.h"

namespace pluck::bake {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  const std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": can't be read");
  std::ostringstream text;
  // For an empty file this sets the fail bit of `text`, not of `in`, and the result is an empty
  // string.
  text << in.rdbuf();
  return text.str();
}

// Fills one output folder. Construction empties it, each BakeFolder call adds clips to it and to
// `_clips`, and WriteList comes last, once every clip is there.
class Baker {
 public:
  // These initializers run before the body, so a missing sound font throws from file_size before
  // any old output is removed. The font's size and time stand for its content in the recipe:
  // touching the font renders every clip anew.
  Baker(const fs::path& soundFont, const fs::path& output)
      : _soundFont(soundFont),
        _output(output),
        _cache(output.parent_path() / "audio-cache"),
        _toolchain(fmt::format("{} {} {} {} {}", PLUCK_BAKER_HASH, Synthesizer::Version(), soundFont.string(),
                               fs::file_size(soundFont),
                               fs::last_write_time(soundFont).time_since_epoch().count())) {
    // No clip outlives its score, and a bake that fails leaves no list behind.
    fs::remove(_output / "audio.json");
    fs::remove_all(_output / "audio");
    fs::create_directories(_output / "audio");
  }

  void BakeFolder(const fs::path& folder, ClipKind kind) {
    // A directory is listed in no particular order; the set sorts it, so clips are baked, and the
    // first error found, in the same order each time.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
      if (file.extension() == ".score") Bake(file, kind);
    }
  }

  void WriteList() const {
    const fs::path file = _output / "audio.json";
    std::ofstream out(file);
    out << nlohmann::json{{"clips", _clips}}.dump(1) << '\n';
    // Flushing here brings a failed open or write to light, which the stream's destructor would
    // pass over in silence.
    if (!out.flush()) throw std::runtime_error(file.string() + ": can't be written");
  }

 private:
  void Bake(const fs::path& scoreFile, ClipKind kind) {
    const std::string name = scoreFile.stem();
    // The stem is the key in the list, so sounds and music share one set of names.
    if (_clips.contains(name)) throw std::runtime_error(scoreFile.string() + ": a sound has the same name");
    const std::string text = ReadText(scoreFile);
    // Parsed even when the cache has the clip, as the cache is asked only afterwards.
    const Score score = ParseScore(text, scoreFile.native());
    // The score's name is not part of the recipe, so a renamed score finds its old clip.
    const fs::path cached = _cache.Fetch(fmt::format("{} {}\n{}", _toolchain, ExtensionOf(kind), text),
                                         [&](const fs::path& draft) { Record(score, kind, draft); });

    const std::string file = fmt::format("audio/{}{}", name, ExtensionOf(kind));
    fs::copy_file(cached, _output / file);
    // Measured on the encoded file, then rounded to keep the list short: 1.23456 seconds is listed
    // as 1.235.
    const Seconds length = std::chrono::round<std::chrono::milliseconds>(ReadClipLength(cached));
    _clips[name] = {{"file", file}, {"seconds", length.count()}, {"music", kind == ClipKind::Music}};
  }

  // Runs only as the cache's `make`. A flaw throws from inside it, while the file is still a
  // draft.
  void Record(const Score& score, ClipKind kind, const fs::path& file) {
    if (!_synthesizer) _synthesizer.emplace(_soundFont);
    const auto render = [&](const Voice& voice) { return _synthesizer->Render(voice, score.Reverb); };
    WriteClip(file, Master(score, kind, render), kind);
    // Encoding moves peaks, so it is the file that is judged.
    if (const auto flaw = FindFlaw(ReadClip(file))) throw std::runtime_error(score.File + ": " + *flaw);
  }

  fs::path _soundFont;
  fs::path _output;
  ClipCache _cache;
  std::string _toolchain;                   // All that shapes a clip besides its score.
  std::optional<Synthesizer> _synthesizer;  // Not started while the cache has every clip.
  nlohmann::json _clips = nlohmann::json::object();
};

}  // namespace
}  // namespace pluck::bake

int main(int argc, char** argv) {
  using namespace pluck::bake;
  if (argc != 4) {
    fmt::print(stderr, "usage: pluck-bake-audio SCORES_FOLDER SOUND_FONT OUTPUT_FOLDER\n");
    return 2;
  }
  // Covers the constructor too. The first error ends the bake before WriteList, so audio.json is
  // missing after a failure. Sounds go first, so a name used in both folders is reported against
  // the music.
  try {
    const std::filesystem::path scores = argv[1];
    Baker baker(argv[2], argv[3]);
    baker.BakeFolder(scores / "sounds", ClipKind::Sound);
    baker.BakeFolder(scores / "music", ClipKind::Music);
    baker.WriteList();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
