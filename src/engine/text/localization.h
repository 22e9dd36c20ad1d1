#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/format.h"
#include "engine/text/term.h"

namespace Korvane::Gushmore {

/// The texts of `content/texts` in the player's language.
class Localization {
 public:
  /// The text as written. An unknown term logs an error and comes back as it is.
  static std::string Translate(const std::string& term);

  /// The text with "{0}", "{1:00}" and so on filled in.
  template <class... Args>
  static std::string Translate(const std::string& term, const Args&... args) {
    return Format(Translate(term), args...);
  }

  static bool Has(const std::string& term);

  /// "en" and "ru".
  static const std::vector<std::string>& Languages();
  static const std::string& Language();
  /// Kept in the preferences. A language that the game lacks is ignored.
  static void SetLanguage(const std::string& language);
  /// The device's language, which holds until the player chooses one. A kept choice of none of the game's languages
  /// is warned of.
  static void SetDefaultLanguage(const std::string& language);
  static Event<>& OnLanguageChanged();
  /// Grows with every change of language.
  static int Revision();
};

}  // namespace Korvane::Gushmore
