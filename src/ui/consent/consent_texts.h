// The consent popup's texts. It may be shown before the game's own, and knows more languages than they do.
#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace Vaskel {

struct ConsentTexts {
  std::string_view Language;
  std::string_view Welcome;
  // The consent sentence, in five parts round its two links.
  std::string_view Opening, Terms, Middle, Privacy, Ending;
  std::string_view Accept;

  // Rich text, whose links lead to "{1}" for the terms and "{2}" for the privacy policy.
  std::string Description() const;
};

// By the device's language code. English for any that it lacks.
const ConsentTexts& ConsentTextsFor(std::string_view languageCode);

}  // namespace Vaskel
