#pragma once

#include "tutorial/controller/tutor_branches.h"

namespace Korvane::Gushmore {

/// Chooses the step that is due where the player stands.
class TutorialToolComponent final {
 public:
  explicit TutorialToolComponent(const TutorBranches& branches) : _tutorBranches(branches) {}

  static TUTOR_BRANCH GetCurrentBranch(LocationType location);

  /// The first step of the location's branch that is still to be done, if any. Steps whose goal has been reached
  /// already are finished on the way, without an announcement.
  Ref<Tutor> GetNextTutor() const;

 private:
  static bool IsGoalReached(const Tutor& step, LocationType location);

  const TutorBranches& _tutorBranches;
};

}  // namespace Korvane::Gushmore
