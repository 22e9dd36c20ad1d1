/*
 * Finds the current language in the list and sets its successor, or the first if there is none;
 * SetLanguage also keeps the choice.
 */
#include "engine/text/next_language.h"

#include <algorithm>

#include "engine/text/localization.h"

namespace Korvane::Gushmore {

void SwitchToNextLanguage() {
  const auto& languages = Localization::Languages();
  auto next = std::ranges::find(languages, Localization::Language());
  if (next != languages.end()) ++next;
  Localization::SetLanguage(next != languages.end() ? *next : languages.front());
}

}  // namespace Korvane::Gushmore
