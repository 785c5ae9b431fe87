/*
 * Holds an index into the languages of the shared text table and looks every term up with it.
 * Translate joins the two halves: Translation fetches the raw text, and Format then fills in its
 * places. Both setters store first and raise OnChanged last, so that listeners read the new
 * values.
 */
#include "engine/localization/localization.h"

#include <fmt/format.h>

#include "engine/base/app_local.h"
#include "engine/content/assets.h"
#include "engine/content/json.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"

namespace pluck {

// The first listed language stands in when the table lacks the device's. _table must stay declared
// before _language, whose initializer reads it.
Localization::Localization()
    : _table(Assets::Current().Texts),
      _language(_table.FindLanguage(Ports::Current().Device.LanguageCode()).value_or(0)) {}

Localization& Localization::Current() {
  return AppLocal<Localization>();
}

const Language& Localization::CurrentLanguage() const {
  return _table.Languages()[_language];
}

void Localization::SetLanguage(std::string_view language) {
  _language = _table.FindLanguage(language).value_or(_language);
  OnChanged.Invoke();
}

const std::string& Localization::Translation(std::string_view term) const {
  const std::string* text = _table.Find(term, _language);
  if (!text) throw ContentError(fmt::format("There is no term '{}' in content/texts", term));
  return *text;
}

std::string Localization::Format(std::string_view text, const TextParameters& parameters) const {
  std::string result;
  // For "Hi {[NAME]}!" open is 3 and close is 9, so name is the four characters from 5, and "!" is
  // left for the next round. Inserted values aren't searched again, and a place without a value is
  // copied as it stands.
  while (true) {
    const std::size_t open = text.find("{[");
    const std::size_t close = text.find("]}", open);
    if (close == std::string_view::npos) return result.append(text);
    result.append(text.substr(0, open));
    const std::string_view name = text.substr(open + 2, close - open - 2);
    const TextParameters& source = parameters.contains(name) ? parameters : _globals;
    const auto value = source.find(name);
    result.append(value == source.end() ? text.substr(open, close + 2 - open) : value->second);
    text.remove_prefix(close + 2);
  }
}

void Localization::SetGlobalParameter(std::string name, std::string value) {
  _globals[std::move(name)] = std::move(value);
  OnChanged.Invoke();
}

std::string Translate(std::string_view term, const TextParameters& parameters) {
  const Localization& localization = Localization::Current();
  return localization.Format(localization.Translation(term), parameters);
}

}  // namespace pluck
