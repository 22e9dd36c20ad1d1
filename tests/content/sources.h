#pragma once

#include <set>
#include <string>
#include <vector>

namespace Korvane::Gushmore {

/// A quoted text in the game's sources.
struct SourceLiteral {
  std::string text;
  /// The function whose first argument it stands in, if any.
  std::string firstArgumentOf;
  /// Relative to `src/`.
  std::string file;
};

/// What the files below `src/` say, comments and includes aside.
struct Sources {
  std::vector<SourceLiteral> literals;
  /// Unlike the registry, this holds none of the tests' own.
  std::set<std::string> components;

  static const Sources& Get();
};

}  // namespace Korvane::Gushmore
