/*
 * Loads the terms from the XML files under "texts" and looks up their wording by language.
 * `Shared` keeps one table for the current content root and fills it through `Load`, which passes
 * each element to `Add`. `Add` accepts a term only with all its languages, and `Find` relies on
 * that.
 */
#include "engine/text/text_table.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/text/localization.h"

namespace Korvane::Gushmore {

TextTable& TextTable::Shared() {
  static TextTable table;
  static std::filesystem::path loadedRoot;
  // A change of root replaces the whole table, so pointers obtained from `Find` must not be kept
  // across it.
  if (loadedRoot.native() != Content::Root().native()) {
    loadedRoot = Content::Root();
    table = Load();
  }
  return table;
}

TextTable TextTable::Load() {
  TextTable table;
  for (const std::string& file : Content::List("texts")) {
    for (const Element& text : Content::Read("texts/" + file + ".xml").children) {
      // Caught per element, so one wrong entry does not cost the rest of its file.
      try {
        table.Add(text);
      } catch (const ContentError& error) {
        Log::Error("{}", error.what());
      }
    }
  }
  return table;
}

void TextTable::Add(const Element& text) {
  const std::string term = text.Value("term");
  if (text.name != "text" || term.empty()) text.place.Fail("expected <text> with a term");
  Entry entry{text.place, {}};
  for (const std::string& language : Localization::Languages()) {
    if (text.Find(language) == nullptr)
      text.place.Fail(Format("the term '{}' lacks the language '{}'", term, language));
    entry.byLanguage[language] = ReplaceAll(text.Value(language), "\\n", "\n");
  }
  // `emplace` keeps the first definition, and `found` then points to it, which gives the message
  // its place.
  if (const auto [found, added] = _entries.emplace(term, std::move(entry)); !added) {
    const SourcePlace& first = found->second.place;
    text.place.Fail(Format("the term '{}' is already defined at {}:{}", term, first.file, first.line));
  }
}

const std::string* TextTable::Find(const std::string& term, const std::string& language) const {
  const auto found = _entries.find(term);
  return found != _entries.end() ? &found->second.byLanguage.at(language) : nullptr;
}

}  // namespace Korvane::Gushmore
