/*
 * Carries out the developer actions: two go through the feature flags and so need an open save,
 * while ShowButtons needs a published TutorialController.
 */
#include "core/boot/in_game_services_handler.h"

#include "core/extensions/game_extension_utils.h"
#include "tutorial/controller/tutorial_controller.h"

namespace Korvane::Gushmore {

void InGameServicesHandler::OpenGameExtension(GameExtensionType type) const {
  GameExtensionManager().SetStateForGameExtension(type, GameExtensionState::OPEN);
}

void InGameServicesHandler::ShowList() const { GameExtensionManager().ShowDictionary(); }

void InGameServicesHandler::ShowButtons() const { TutorialController()->ShowTutorialButtonsCount(); }

}  // namespace Korvane::Gushmore
