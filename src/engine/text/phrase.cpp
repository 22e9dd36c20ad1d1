/*
 * Translates the term, then fills named places, then numbered ones, so a named value may itself
 * contain "{0}".
 */
#include "engine/text/phrase.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"

namespace Korvane::Gushmore {

std::string Phrase::Translate() const {
  std::string text = Localization::Translate(term);
  for (const auto& [name, value] : parameters) text = ReplaceAll(std::move(text), "{" + name + "}", value);
  if (args.empty()) return text;
  try {
    return FormatWith(text, args);
  } catch (const std::exception& mismatch) {
    Log::Error("the term '{}' cannot be filled: {}", term.Name(), mismatch.what());
    // The text is still shown, with its named places filled.
    return text;
  }
}

}  // namespace Korvane::Gushmore
