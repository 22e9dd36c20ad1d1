#include "tutorial/pointers/open_dialogs.h"

#include "core/boot/in_game_services_handler.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

std::vector<Ref<Dialog>> OpenDialogs() {
  const auto container = InGameServicesHandler::Instance().OilDialogsContainer();
  if (!container) return {};
  // A dialog is on its layer before it announces itself, and off it before it announces its closing.
  return container->GetObject()->GetAllInChildren<Dialog>();
}

Ref<Dialog> FindOpenDialog(std::string_view className) {
  for (const Ref<Dialog>& dialog : OpenDialogs()) {
    if (dialog->ClassName() == className) return dialog;
  }
  return nullptr;
}

}  // namespace Korvane::Gushmore
