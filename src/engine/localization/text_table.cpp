/*
 * Loads the languages and then the terms, checking each term as it comes in. A term's translations
 * stand in the order of the language list, so the index that FindLanguage returns also picks the
 * text in Find. AddTerm walks that list, which therefore has to be complete before the first term.
 */
#include "engine/localization/text_table.h"

#include <fmt/format.h>

#include <set>

#include "engine/content/json.h"

namespace pluck {
namespace {

std::set<std::string> ParametersOf(const std::string& text) {
  std::set<std::string> names;
  // Each entry keeps its opening marks, as in "{[NAME", which does no harm since entries are only
  // compared with one another. The set makes order and repetition irrelevant. Without closing
  // marks, substr takes the rest of the text.
  for (std::size_t open = text.find("{["); open != std::string::npos; open = text.find("{[", open + 1)) {
    names.insert(text.substr(open, text.find("]}", open) - open));
  }
  return names;
}

}  // namespace

TextTable::TextTable(const std::filesystem::path& contentFolder) : _folder(contentFolder / "texts") {
  for (const Json& language : Json::Load(contentFolder / "languages.json").Items(1)) {
    _languages.push_back({language["name"].Text(), language["code"].Text(), language["nativeName"].Text()});
  }
  for (const auto& [topic, file] : Json::LoadAll(_folder)) {
    for (const auto& [term, translations] : file.Members()) AddTerm(term, translations);
  }
}

void TextTable::AddTerm(const std::string& term, const Json& translations) {
  // Has to come before the lookup below, which creates the entry.
  translations.Require(!_terms.contains(term), "a term that no other file has");
  std::vector<std::string>& texts = _terms[term];
  for (const Language& language : _languages) {
    const Json text = translations[language.Code];
    texts.push_back(text.Text());
    text.Require(!texts.back().empty(), "a translation");
    text.Require(ParametersOf(texts.back()) == ParametersOf(texts.front()),
                 "the parameters of the first language");
  }
}

std::optional<std::size_t> TextTable::FindLanguage(std::string_view language) const {
  for (std::size_t i = 0; i < _languages.size(); ++i) {
    if (_languages[i].Name == language || _languages[i].Code == language) return i;
  }
  return std::nullopt;
}

const std::string* TextTable::Find(std::string_view term, std::size_t language) const {
  const auto found = _terms.find(term);
  // An unknown term gives null, but at() throws for a language index out of range.
  return found == _terms.end() ? nullptr : &found->second.at(language);
}

std::string TextTable::Read(const Json& term) const {
  term.Require(_terms.contains(term.Text()), "a term of content/texts");
  return term.Text();
}

void TextTable::Require(std::string_view term) const {
  if (_terms.contains(term)) return;
  throw ContentError(fmt::format("{}: {}: expected this term, found nothing", _folder.string(), term));
}

}  // namespace pluck
