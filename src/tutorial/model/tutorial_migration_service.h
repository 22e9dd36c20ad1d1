#pragma once

namespace Korvane::Gushmore {

/// Recognises the saves of players who learnt the game from an earlier tutorial.
class TutorialMigrationService final {
 public:
  /// True when every step should now be completed for the player. Records that the check has been made.
  static bool ContainsInstanceOfLegacyTutor(bool isFirstRun);
};

}  // namespace Korvane::Gushmore
