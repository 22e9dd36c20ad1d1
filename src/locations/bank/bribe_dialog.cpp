#include <utility>

#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/dialogs/three_button_dialog.h"

namespace Korvane::Gushmore {

void OilDialogsContainer::ShowBribeDialog(Action onOk) {
  Open<ThreeButtonDialog>("dialogs/Bank/bribe_dialog", [&](ThreeButtonDialog& dialog) {
    dialog.SetPositiveEnabled(false).SetNegativeEnabled(false).AddNeutralHandler(std::move(onOk));
  });
}

}  // namespace Korvane::Gushmore
