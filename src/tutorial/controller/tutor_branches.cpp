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

std::vector<Ref<Tutor>> TutorBranches::GetAvailableBranchTasks(TUTOR_BRANCH branch) const {
  std::vector<Ref<Tutor>> available;
  std::set<TUTOR_SUBBRANCH> closed;
  for (const auto& container : _branchContainers) {
    if (container->Branch() != branch) continue;
    for (const auto& step : container->Steps()) {
      if (!step->IsActive() || closed.contains(step->Subbranch())) continue;
      if (step->IsAvailable()) {
        if (step->IsFinished()) continue;
        available.emplace_back(step.get());
      }
      if (step->Subbranch() != TUTOR_SUBBRANCH::NONE) closed.insert(step->Subbranch());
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
