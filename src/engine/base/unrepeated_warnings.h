#pragma once

namespace Korvane::Gushmore::Log {

/// While one lives, a warning is written only the first time that its words are logged.
class UnrepeatedWarnings final {
 public:
  UnrepeatedWarnings();
  ~UnrepeatedWarnings();
  UnrepeatedWarnings(const UnrepeatedWarnings&) = delete;
  UnrepeatedWarnings& operator=(const UnrepeatedWarnings&) = delete;
};

}  // namespace Korvane::Gushmore::Log
