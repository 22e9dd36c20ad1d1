/*
 * Builds a single step on the spot and hands it to the tutorial controller, without adding it to a
 * scenario.
 */
#include "tutorial/scenarios/laboratory_help.h"

#include "core/boot/in_game_services_handler.h"
#include "tutorial/controller/tutorial_controller.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

void ShowLaboratoryHelp(Step id, const std::string& term) {
  Tutor help(TUTOR_BRANCH::LABORATORY, TUTOR_SUBBRANCH::LABORATORY_SUBBRANCH, id, Trigger::CHARACTER_INFO_READED);
  help.SetWorkingLocation(Place::LABORATORY).SetSkinnedCharacter(Tells(Skin::PROFFESSOR, Side::RIGHT, term));
  // `help` is gone once this function returns, so whatever is needed later has to be copied.
  InGameServicesHandler::Instance().TutorialController()->ShowInfoTutor(help);
}

}  // namespace Korvane::Gushmore
