#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Gushmore {

/// A line of a content file.
struct SourcePlace {
  /// Relative to the content folder; kept for the life of the process.
  std::string_view file;
  int line = 0;

  /// Throws a `ContentError` that names this place.
  [[noreturn]] void Fail(std::string_view message) const;
};

struct Attribute {
  std::string name;
  std::string value;
  SourcePlace place;
};

/// An element of a content file.
struct Element {
  std::string name;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  SourcePlace place;

  const Attribute* Find(std::string_view attribute) const;
  /// Empty when the attribute is absent.
  std::string Value(std::string_view attribute) const;
  /// Adds the attribute, or replaces the one of its name.
  void Set(const Attribute& attribute);

  /// The root element of an XML text.
  static Element Parse(const std::string& text, const std::string& file);
};

}  // namespace Korvane::Gushmore
