#include "engine/content/registry.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "platform/device/device.h"
#include "platform/platform.h"
#include "shop/developer/debug_dialog.h"
#include "shop/settings/settings_dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Opens the developer panel by the D key, and by its object's button if it has one. Without --dev it is switched off.
class DebugDialogOpener final : public Component {
 private:
  void Start() override {
    if (!Platform::Device().IsDeveloper()) return SetActive(false);
    if (const auto button = Get<Button>()) button->OnClick.Add(this, [] { OpenPanel(); });
  }

  void Update() override {
    if (Platform::Device().WasKeyPressed('d')) OpenPanel();
  }

  static void OpenPanel() {
    if (Scenes::Find<DebugDialog>()) return;
    if (const auto settings = Scenes::Find<SettingsDialog>()) settings->Hide();
    Dialogs().ShowDebugDialog();
  }
};

GUSHMORE_COMPONENT(DebugDialogOpener);

}  // namespace Korvane::Gushmore
