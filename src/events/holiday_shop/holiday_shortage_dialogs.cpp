#include "engine/widgets/button.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Says that a holiday's currency is lacking and out of season.
class HolidayShortageDialog : public Dialog {
 public:
  void Declare(Fields& fields) override { fields("okButton", _okButton); }

 private:
  void Start() override {
    Dialog::Start();
    _okButton->OnClick.Add(this, &Dialog::Hide);
  }

  Ref<Button> _okButton;
};

/// The notice of the Christmas goods.
class NoToysDialog final : public HolidayShortageDialog {};

/// The notice of the Halloween goods.
class NoPumpkinsDialog final : public HolidayShortageDialog {};

GUSHMORE_COMPONENT(NoToysDialog);
GUSHMORE_COMPONENT(NoPumpkinsDialog);

void OilDialogsContainer::ShowNoToysDialog() { Open<NoToysDialog>("dialogs/no_toys_dialog"); }

void OilDialogsContainer::ShowNoPumpkinsDialog() { Open<NoPumpkinsDialog>("dialogs/no_pumpkins_dialog"); }

}  // namespace Korvane::Gushmore
