#pragma once

#include "core/premium/prem_purchase_type.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class KitBonusList;
class PriceButton;

/// Offers the kit that removes the adverts.
class NoAdsDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;

  PremPurchaseType _purchaseType = PremPurchaseType::NONE;
  Ref<KitBonusList> _bonuses;
  Ref<PriceButton> _buy;
};

}  // namespace Korvane::Gushmore
