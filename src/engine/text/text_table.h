#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/element.h"

namespace Korvane::Gushmore {

/// Every term's text in each language.
class TextTable {
 public:
  /// The files of `content/texts`, read once. A wrong entry is logged as an error and left out.
  static TextTable& Shared();
  static TextTable Load();

  /// Adds a `<text>` element; throws `ContentError`.
  void Add(const Element& text);
  /// Null for an unknown term.
  const std::string* Find(const std::string& term, const std::string& language) const;

 private:
  struct Entry {
    SourcePlace place;
    std::unordered_map<std::string, std::string> byLanguage;
  };

  std::unordered_map<std::string, Entry> _entries;
};

}  // namespace Korvane::Gushmore
