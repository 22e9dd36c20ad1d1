/*
 * Subscribes to the button on the same object and shows the settings dialog on each click.
 */
#include "ui/helpers/settings_opener.h"

#include "engine/widgets/button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SettingsOpener);

void SettingsOpener::Start() {
  Get<Button>()->OnClick.Add(this, [] { Dialogs().ShowSettingsDialog(); });
}

}  // namespace Korvane::Gushmore
