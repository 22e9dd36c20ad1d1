
/*
 * Shows a dialog whose button marks the offer as taken, grants the Pro kit without charge and
 * hides the dialog. The class is defined here and not in a header, so the OilDialogsContainer
 * method that opens it stands beside it.
 */
#include "core/boot/context.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/sessions/constants.h"
#include "engine/widgets/button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Presents the Pro pass, once, to a player of long standing.
class ProPassOldUsers final : public Dialog {
 public:
  void Declare(Fields& fields) override { fields("take", _take); }

 private:
  void Start() override {
    Dialog::Start();
    _take->OnClick.Add(this, &ProPassOldUsers::Take);
  }

  void Take() {
    // Written before the kit is granted, so a grant that throws leaves the offer marked as taken.
    Context::DataHelper().SetLong(Constants::PRO_PASS_COMPENSATION_TAKEN, 1);
    PremPurchaseUtils::ApplyPurchase(PremPurchaseType::PRO_KIT);
    Hide();
  }

  Ref<Button> _take;
};

GUSHMORE_COMPONENT(ProPassOldUsers);

void OilDialogsContainer::ShowProPassOldUsers() { Open<ProPassOldUsers>("dialogs/offer_for_old_users"); }

}  // namespace Korvane::Gushmore
