// The terms that code reads, by name, so that the compiler checks their spelling.
//
//   label.SetTerm(ScriptTerms::Menu::Continue);         // the key: the label follows the language
//   popup.Setup(ScriptLocalization::Menu::Continue());  // the text now, its parameters left in place
#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "engine/localization/localization.h"

namespace Vaskel {

#define PLUCK_TERM(Category, Name, key)              \
  namespace ScriptTerms::Category {                  \
  inline constexpr std::string_view Name = key;      \
  }                                                  \
  namespace ScriptLocalization::Category {           \
  inline const std::string& Name() {                 \
    return Localization::Current().Translation(key); \
  }                                                  \
  }
#include "ui/localization/script_terms.inc"
#undef PLUCK_TERM

// Refuses texts that lack a term with accessors, or one that other code names (the build lists those), at
// load, before anything reads one.
void RequireCodeTerms(const TextTable& texts);

}  // namespace Vaskel
