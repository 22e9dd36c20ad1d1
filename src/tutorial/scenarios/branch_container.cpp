/*
 * Looks a step up by its id, scanning the branch's list in playing order.
 */
#include "tutorial/scenarios/branch_container.h"

namespace Korvane::Gushmore {

Ref<Tutor> IBranchContainer::TryGetTutor(TUTOR_NAME_ID id) const {
  for (const auto& step : _steps) {
    if (step->RawID() == id) return step.get();
  }
  return nullptr;
}

}  // namespace Korvane::Gushmore
