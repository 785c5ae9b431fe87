/*
 * Expands both lists of terms into one Require call per key, so a term added to a list is checked
 * too.
 */
#include "ui/localization/script_localization.h"

#include "engine/localization/text_table.h"

namespace Vaskel {

void RequireCodeTerms(const TextTable& texts) {
#define PLUCK_TERM(Category, Name, key) texts.Require(key);
#include "ui/localization/script_terms.inc"
#undef PLUCK_TERM
#define PLUCK_CODE_TERM(key) texts.Require(key);
#include PLUCK_CODE_TERMS
#undef PLUCK_CODE_TERM
}

}  // namespace Vaskel
