#pragma once

#include "tutorial/controller/tutor_branches.h"

namespace Korvane::Gushmore {

/// Chooses the step that is due where the player stands.
class TutorialToolComponent final {
 public:
  explicit TutorialToolComponent(const TutorBranches& branches) : _tutorBranches(branches) {}

  static TUTOR_BRANCH GetCurrentBranch(LocationType location);

  /// Moves `current` on to the first step of the location's branch that is still to be done, or empties it. Steps
  /// whose goal has been reached already are finished on the way, without an announcement.
  void SetNextTutor(Ref<Tutor>& current);

 private:
  /// The step that follows the last one in its subbranch, else the first one on offer.
  Ref<Tutor> GetNextTutor(const Tutor& last) const;
  static bool IsGoalReached(const Tutor& step, LocationType location);

  const TutorBranches& _tutorBranches;
  /// What the branch in play offered at the last look.
  std::vector<Ref<Tutor>> _accessibleTutors;
};

}  // namespace Korvane::Gushmore
