/*
 * Looks terms up in the current language, which is settled on first use from the preferences or
 * else is the first in the list. Both setters go through SwitchTo, which updates language and
 * revision before it raises the event, so listeners already read the new ones.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <string>
#include <variant>

#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/base/statics.h"
#include "engine/base/strings.h"
#include "engine/text/text_table.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kLanguageKey = "language";

bool IsKnown(const std::string& language) { return std::ranges::count(Localization::Languages(), language) > 0; }

/// The language kept in the preferences, or nothing when that is none of the game's.
std::string Chosen() {
  const auto kept = Preferences::Find(kLanguageKey);
  // A kept value of another type than string counts as no choice.
  const std::string* language = kept ? std::get_if<std::string>(&*kept) : nullptr;
  return language != nullptr && IsKnown(*language) ? *language : std::string();
}

struct LanguageState {
  /// Empty until it is first asked for, by which time the preferences are there.
  std::string language;
  int revision = 0;
  Event<> onChanged;
};

LanguageState& State() { return Statics::Get<LanguageState>(); }

void SwitchTo(const std::string& language) {
  // Language() settles an empty state first, so naming the language already in use raises no
  // event.
  if (language == Localization::Language()) return;
  State().language = language;
  ++State().revision;
  State().onChanged.Invoke();
}

}  // namespace

std::string Localization::Translate(const std::string& term) {
  if (const std::string* text = TextTable::Shared().Find(term, Language())) return *text;
  Log::Error("unknown term '{}'", term);
  return term;
}

bool Localization::Has(const std::string& term) {
  // Asks the first language only, so the answer does not depend on the player's choice.
  return TextTable::Shared().Find(term, Languages().front()) != nullptr;
}

const std::vector<std::string>& Localization::Languages() {
  static const std::vector<std::string> kLanguages{"en", "ru"};
  return kLanguages;
}

const std::string& Localization::Language() {
  std::string& language = State().language;
  if (language.empty()) {
    const std::string chosen = Chosen();
    language = chosen.empty() ? Languages().front() : chosen;
  }
  return language;
}

void Localization::SetLanguage(const std::string& language) {
  if (!IsKnown(language)) return;
  SwitchTo(language);
  // Written even if the language is already current, so that picking the default counts as a
  // choice.
  Preferences::SetString(kLanguageKey, language);
}

void Localization::SetDefaultLanguage(const std::string& language) {
  // A usable kept choice wins over the device.
  if (!Chosen().empty()) return;
  if (IsKnown(language)) SwitchTo(language);
  Preferences::WarnUnusable(kLanguageKey, Concat("one of the game's languages (", Join(Languages(), ", "), ")"),
                            Language());
}

Event<>& Localization::OnLanguageChanged() { return State().onChanged; }
int Localization::Revision() { return State().revision; }

}  // namespace Korvane::Gushmore
