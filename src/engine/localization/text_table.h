// Every text of the game in every language, as loaded from content.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pluck {

class Json;

struct Language {
  // In English: the name under which the choice is saved.
  std::string Name;
  std::string Code;
  std::string NativeName;
};

// content/languages.json lists the languages, the default first. Each file of content/texts holds terms:
//   {"Menu/Play": {"en": "Play", "fr": "Jouer", ...}}
// A term that lacks a language, or whose translations differ in their {[PARAMETERS]}, is refused.
class TextTable {
 public:
  explicit TextTable(const std::filesystem::path& contentFolder);

  const std::vector<Language>& Languages() const { return _languages; }
  // By name or by code.
  std::optional<std::size_t> FindLanguage(std::string_view language) const;
  const std::string* Find(std::string_view term, std::size_t language) const;
  // The term that a content file names.
  std::string Read(const Json& term) const;
  // Refuses the texts when code reads a term that they lack.
  void Require(std::string_view term) const;

 private:
  void AddTerm(const std::string& term, const Json& translations);

  std::filesystem::path _folder;
  std::vector<Language> _languages;
  std::map<std::string, std::vector<std::string>, std::less<>> _terms;
};

}  // namespace pluck
