/*
 * Declares the welcomes in the laboratory and the forge, each a single step that ends once the
 * character's message is read. The laboratory one also starts the wait for FORGE.
 */
#include "tutorial/scenarios/location_branch_containers.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

LaboratoryBranchContainer::LaboratoryBranchContainer()
    : IBranchContainer(TUTOR_BRANCH::LABORATORY, TUTOR_SUBBRANCH::LABORATORY_SUBBRANCH) {
  // Used for both beginning and completion, so the wait is started even if the step is completed
  // without having begun.
  const auto startForge = [] { LocationUtils::StartUnlock(Place::FORGE); };
  Add(Step::LABORATORY_WECLOME, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::LABORATORY)
      .SetSkinnedCharacter(Tells(Skin::PROFFESSOR, Side::LEFT, "help_face30"))
      .SetOnBeginCallback(startForge)
      .SetOnCompleteCallback(startForge);
}

SmithBranchContainer::SmithBranchContainer() : IBranchContainer(TUTOR_BRANCH::SMITH, TUTOR_SUBBRANCH::SMITH_SUBBRANCH) {
  // Without callbacks, this step has no effect beyond its message.
  Add(Step::SMITH_WELCOME, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::FORGE)
      .SetSkinnedCharacter(Tells(Skin::SMITH, Side::RIGHT, "help_face30"));
}

}  // namespace Korvane::Gushmore
