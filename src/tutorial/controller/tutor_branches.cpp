/*
 * Owns the branch containers and works out which of their steps can be offered now. The lists are
 * computed afresh on each call from the steps' gates and saved progress, with nothing remembered
 * in between. The wider queries are built on the one for a single branch, so its filtering holds
 * for them too, whereas a lookup by id goes straight to the containers without it.
 */
#include "tutorial/controller/tutor_branches.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "tutorial/scenarios/location_branch_containers.h"
#include "tutorial/scenarios/main_branch_container.h"

namespace Korvane::Gushmore {

TutorBranches::TutorBranches(TutorialPresenter& presenter) {
  _branchContainers.push_back(std::make_unique<MainBranchContainer>(presenter));
  _branchContainers.push_back(std::make_unique<MineBranchContainer>());
  _branchContainers.push_back(std::make_unique<LaboratoryBranchContainer>());
  _branchContainers.push_back(std::make_unique<JungleBranchContainer>(presenter));
  _branchContainers.push_back(std::make_unique<CasinoBranchContainer>());
  _branchContainers.push_back(std::make_unique<SmithBranchContainer>());
}

// Every step is asked whether it is finished before its subbranch is found taken, so that each step up to a closed
// gate has its progress saved.
std::vector<Ref<Tutor>> TutorBranches::GetAvailableBranchTasks(TUTOR_BRANCH branch) const {
  std::vector<Ref<Tutor>> available;
  // Subbranches that have given their step. With A1 finished and A2 and A3 open, A2 enters A here
  // and A3 is then passed over.
  std::set<TUTOR_SUBBRANCH> processed;
  TUTOR_SUBBRANCH locked = TUTOR_SUBBRANCH::NONE;
  for (const auto& container : _branchContainers) {
    if (container->Branch() != branch) continue;
    for (const auto& step : container->Steps()) {
      const TUTOR_SUBBRANCH subbranch = step->Subbranch();
      // Inactive steps drop out before their gate is asked, so they cannot hold back the rest of
      // their subbranch.
      if (!step->IsActive()) continue;
      if (!step->IsAvailable()) {
        locked = subbranch;
        continue;
      }
      if (locked != TUTOR_SUBBRANCH::NONE && locked == subbranch) continue;
      if (step->IsFinished()) continue;
      // Steps without a subbranch do not compete, so several of them can be offered together.
      if (subbranch != TUTOR_SUBBRANCH::NONE && !processed.insert(subbranch).second) continue;
      available.emplace_back(step.get());
    }
  }
  return available;
}

std::vector<Ref<Tutor>> TutorBranches::GetAllAvailableTasks() const {
  std::vector<Ref<Tutor>> all;
  for (const TUTOR_BRANCH branch : EnumValues<TUTOR_BRANCH>()) {
    std::ranges::copy(GetAvailableBranchTasks(branch), std::back_inserter(all));
  }
  return all;
}

std::vector<Ref<Tutor>> TutorBranches::GetTutorsInSubbranch(TUTOR_SUBBRANCH subbranch) const {
  std::vector<Ref<Tutor>> steps = GetAllAvailableTasks();
  std::erase_if(steps, [subbranch](const Ref<Tutor>& step) { return step->Subbranch() != subbranch; });
  return steps;
}

Ref<Tutor> TutorBranches::GetTutor(TUTOR_NAME_ID id) const {
  for (const auto& container : _branchContainers) {
    if (auto step = container->TryGetTutor(id)) return step;
  }
  return nullptr;
}

}  // namespace Korvane::Gushmore
