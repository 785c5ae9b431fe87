/*
 * Reads a score's statements into a Sheet: the blank score with its voices, how each voice is
 * played, and the sections in playing order. ReadSheet feeds each line to SheetReader::Read, which
 * picks a method by the first word. Statements take effect in order: a voice must be declared
 * before its line, and a 'section' decides where the following lines and tempo go. Finish is
 * called once, after the last line, when every section is known. Notes stay unread words here.
 */
#include "sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <span>

#include "harmony.h"
#include "phrase.h"

namespace pluck::bake {
namespace {

using Words = std::span<const Word>;

class SheetReader {
 public:
  // The nameless section exists from the start, so `_sections.back()` is valid even before any
  // 'section'. A bar is a whole note until a meter says otherwise.
  explicit SheetReader(std::string_view file) : _sections{{.Name = {"", file, 1}}} {
    _sheet.Blank.File = file;
    _sheet.BarTicks = kWholeNoteTicks;
  }

  void Read(const Word& head, Words rest) {
    // Lets the methods below use their first word without a check.
    if (rest.empty()) head.Fail(fmt::format("something must follow '{}'", head.Text));
    // Tested before the statements, so a voice may be called "play" and still have its line.
    if (head.Text.ends_with(':')) {
      ReadLine(head.Slice(0, head.Text.size() - 1), rest);
    } else if (head.Text == "voice") {
      ReadVoice(rest);
    } else if (head.Text == "section") {
      ReadSection(rest);
    } else if (head.Text == "mute") {
      for (const Word& name : rest) Mute(name);
    } else if (head.Text == "play") {
      // Several 'play' statements add up to one order.
      _order.insert(_order.end(), rest.begin(), rest.end());
    } else {
      ReadSetting(head, rest[0]);
      if (rest.size() > 1) head.Fail(fmt::format("'{}' takes one value", head.Text));
    }
  }

  Sheet Finish() {
    // Without a 'play', all sections run as written. The nameless one is among them, but has no
    // lines and takes no time once others exist.
    if (_order.empty()) _sheet.Form = _sections;
    // Looked up only now, so 'play' may stand above the sections that it names. Each mention adds
    // a copy.
    for (const Word& name : _order) _sheet.Form.push_back(SectionCalled(name));
    return _sheet;
  }

 private:
  void ReadSetting(const Word& name, const Word& value) {
    if (name.Text == "tempo") {
      // The only setting that belongs to a section; the others hold for the whole sheet, and the
      // last one given counts. Before the first 'section' it sets the tempo that new sections
      // start with.
      _sections.back().Tempo = value.Number(20, 400);
    } else if (name.Text == "meter") {
      const auto fraction = value.Split('/');
      if (fraction.size() != 2) value.Fail("a meter reads like 3/4");
      // "3/4" is 3 * 48 and "6/8" is 6 * 24, both 144 ticks.
      _sheet.BarTicks = fraction[0].Integer(1, 16) * ParseNoteValue(fraction[1]);
    } else if (name.Text == "swing") {
      _sheet.Swing = value.Number(0.5, 0.75);
    } else if (name.Text == "humanize") {
      _sheet.Humanize = value.Integer(0, 20);
    } else if (name.Text == "reverb") {
      _sheet.Blank.Reverb = value.Number(0, 1);
    } else if (name.Text == "level") {
      _sheet.Blank.Level = value.Number(-6, 0);
    } else if (name.Text == "length") {
      _sheet.Blank.Length = Seconds(value.Number(0.05, 600));
    } else {
      name.Fail(fmt::format("unknown statement '{}'", name.Text));
    }
  }

  void ReadVoice(Words words) {
    const Word& name = words[0];
    if (words.size() < 2) name.Fail("a voice needs a name and an instrument");
    // Refuses a second voice of the same name as well as the name of the chords' line.
    if (IsLineName(name)) name.Fail(fmt::format("the name '{}' is taken", name.Text));
    const auto instrument = FindInstrument(words[1].Text);
    if (!instrument) name.Fail(fmt::format("unknown instrument '{}'", words[1].Text));

    _sheet.Blank.Voices.push_back({.Name = std::string(name.Text), .Line = name.Line, .Preset = *instrument});
    // Must stand before the options are read, because ReadVoiceOption works on the last voice and
    // looks its technique up by name.
    _sheet.Techniques[name.Text] = {};
    for (const Word& option : words.subspan(2)) {
      const auto pair = option.Split('=');
      if (pair.size() != 2) option.Fail(fmt::format("'{}' should read name=value", option.Text));
      ReadVoiceOption(pair[0], pair[1]);
    }
  }

  void ReadVoiceOption(const Word& name, const Word& value) {
    Voice& voice = _sheet.Blank.Voices.back();
    Technique& technique = _sheet.Techniques.at(voice.Name);
    if (name.Text == "level") {
      voice.Level = value.Number(-40, 0);
    } else if (name.Text == "pan") {
      voice.Pan = value.Number(-1, 1);
    } else if (name.Text == "cutoff") {
      voice.Cutoff = value.Number(100, 16000);
    } else if (name.Text == "swell") {
      voice.Swell = Seconds(value.Number(0, 10));
    } else if (name.Text == "gate") {
      technique.Gate = value.Number(0.1, 1);
    } else if (name.Text == "ring") {
      technique.Ring = Seconds(value.Number(0, 10));
    } else if (name.Text == "strum") {
      technique.Strum = Seconds(value.Number(0, 0.2));
    } else if (name.Text == "low") {
      // Takes a note name only, as no chord is known here.
      const auto key = ParseKey(value.Text);
      if (!key) value.Fail(fmt::format("'{}' is not a note", value.Text));
      technique.Low = *key;
    } else {
      name.Fail(fmt::format("unknown option '{}'", name.Text));
    }
  }

  void ReadSection(Words words) {
    const Word& name = words[0];
    const bool derived = words.size() == 3 && words[1].Text == "from";
    if (words.size() > 1 && !derived) name.Fail("expected 'section NAME' or 'section NAME from OTHER'");
    if (FindSection(name)) name.Fail(fmt::format("the name '{}' is taken", name.Text));
    // The nameless section is the pattern for each new one, so notes in it would be copied into
    // them all.
    if (!_sections.front().Lines.empty()) name.Fail("there are notes before the first section");

    // A derived section takes over the lines and tempo of the other, a plain one the opening
    // tempo. It is copied before it is added, since growing the vector can move the section it
    // comes from. The new name isn't known yet, so a section can't derive from itself.
    Section section = derived ? SectionCalled(words[2]) : _sections.front();
    section.Name = name;
    _sections.push_back(std::move(section));
    // Makes the first mention of each line in the new section replace the inherited one.
    _written.clear();
  }

  void ReadLine(const Word& name, Words words) {
    if (!IsLineName(name)) name.Fail(fmt::format("unknown voice '{}'", name.Text));
    auto& line = _sections.back().Lines[name.Text];
    // The first mention replaces what the section took over from another; later ones go on from it.
    if (_written.insert(name.Text).second) line.clear();
    line.insert(line.end(), words.begin(), words.end());
  }

  void Mute(const Word& name) {
    // Drops a line that was inherited or written so far; a later line of that name brings the
    // voice back.
    if (_sections.back().Lines.erase(name.Text) == 0) {
      name.Fail(fmt::format("'{}' doesn't play in this section", name.Text));
    }
  }

  bool IsLineName(const Word& name) const {
    return name.Text == kChordsLine || _sheet.Techniques.contains(name.Text);
  }

  // The pointer holds only until another section is added.
  const Section* FindSection(const Word& name) const {
    const auto found = std::ranges::find(_sections, name.Text, [](const Section& s) { return s.Name.Text; });
    return found == _sections.end() ? nullptr : &*found;
  }

  const Section& SectionCalled(const Word& name) const {
    const Section* section = FindSection(name);
    if (!section) name.Fail(fmt::format("unknown section '{}'", name.Text));
    return *section;
  }

  Sheet _sheet;
  std::vector<Section> _sections;  // The first has no name: it is what stands before any 'section'.
  // The lines mentioned since the last 'section' statement.
  std::set<std::string_view> _written;
  // Kept as words, so that an unknown section is reported where 'play' names it.
  std::vector<Word> _order;
};

}  // namespace

Sheet ReadSheet(std::string_view text, std::string_view file) {
  SheetReader reader(file);
  // Relies on each line from SplitIntoLines having at least one word.
  for (const auto& words : SplitIntoLines(text, file)) reader.Read(words[0], Words(words).subspan(1));
  return reader.Finish();
}

}  // namespace pluck::bake
