#pragma once

#include <string>

#include "engine/content/element.h"

namespace Korvane::Gushmore {

/// The key of a text. As a field it checks that the text exists.
class Term {
 public:
  Term() = default;
  explicit Term(std::string name) : _name(std::move(name)) {}
  static Term FromAttribute(const Attribute& attribute);

  const std::string& Name() const { return _name; }
  operator const std::string&() const { return _name; }
  explicit operator bool() const { return !_name.empty(); }

 private:
  std::string _name;
};

}  // namespace Korvane::Gushmore
