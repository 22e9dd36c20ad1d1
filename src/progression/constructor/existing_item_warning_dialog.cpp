/*
 * Shows the picture of an owned part and closes on the button, changing no saved state.
 */
#include "progression/constructor/existing_item_warning_dialog.h"

#include "engine/content/registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ExistingItemWarningDialog);

void ExistingItemWarningDialog::Declare(Fields& fields) { fields("ok", _ok)("preview", _preview); }

// The base class starts first, then the button is tied to the inherited Hide.
void ExistingItemWarningDialog::Start() {
  Dialog::Start();
  _ok->OnClick.Add(this, &ExistingItemWarningDialog::Hide);
}

void ExistingItemWarningDialog::Setup(const Sprite& preview) { _preview->SetSprite(preview); }

// Opens the dialog without a part; the caller passes the picture to Setup on the result.
Ref<ExistingItemWarningDialog> OilDialogsContainer::ShowExistingItemWarningDialog() {
  return Open<ExistingItemWarningDialog>("dialogs/existing_item_varning_dialog");
}

}  // namespace Korvane::Gushmore
