#pragma once

#include <map>
#include <string>

#include "engine/base/format.h"
#include "engine/text/term.h"

namespace Korvane::Gushmore {

/// A term with the values that fill it, ready to be said in whichever language is current.
struct Phrase {
  static Phrase FromAttribute(const Attribute& attribute) { return {Term::FromAttribute(attribute), {}, {}}; }

  std::string Translate() const;

  Term term;
  /// For "{0}", "{1}" and so on.
  FormatArgs args;
  /// For "{NAME}".
  std::map<std::string, std::string> parameters;
};

}  // namespace Korvane::Gushmore
