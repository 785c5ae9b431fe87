// The current language, and texts in it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/localization/text_table.h"

namespace pluck {

// Values for the {[NAME]} places of a text.
using TextParameters = std::map<std::string, std::string, std::less<>>;

class Localization {
 public:
  // Begins in the device's language if the table has it.
  Localization();
  static Localization& Current();

  const Language& CurrentLanguage() const;
  // By name or by code. One that the table lacks changes nothing.
  void SetLanguage(std::string_view language);

  // With its parameters left in place. An unknown term throws.
  const std::string& Translation(std::string_view term) const;
  // Fills in `parameters`, and then the global ones.
  std::string Format(std::string_view text, const TextParameters& parameters = {}) const;

  void SetGlobalParameter(std::string name, std::string value);

  // Every localized text must be made anew: the language or a global parameter has changed.
  Signal<> OnChanged;

 private:
  const TextTable& _table;
  std::size_t _language;
  TextParameters _globals;
};

// A term in the current language, with its parameters filled in. A label that is to follow the language
// takes the term itself: Label::SetTerm.
std::string Translate(std::string_view term, const TextParameters& parameters = {});

}  // namespace pluck
