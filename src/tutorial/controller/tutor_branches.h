#pragma once

#include <memory>
#include <vector>

#include "tutorial/scenarios/branch_container.h"

namespace Korvane::Gushmore {

/// The steps of every scenario.
class TutorBranches final {
 public:
  explicit TutorBranches(TutorialPresenter& presenter);

  /// The first unfinished step of each subbranch of the branch, unless a closed gate stands before it.
  std::vector<Ref<Tutor>> GetAvailableBranchTasks(TUTOR_BRANCH branch) const;
  std::vector<Ref<Tutor>> GetAllAvailableTasks() const;
  std::vector<Ref<Tutor>> GetTutorsInSubbranch(TUTOR_SUBBRANCH subbranch) const;
  /// Empty for an id that no scenario uses.
  Ref<Tutor> GetTutor(TUTOR_NAME_ID id) const;

 private:
  std::vector<std::unique_ptr<IBranchContainer>> _branchContainers;
};

}  // namespace Korvane::Gushmore
