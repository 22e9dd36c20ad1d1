#pragma once

#include "core/premium/prem_purchase_type.h"
#include "shop/offers/offer_type.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class CountdownTimer;
class KitBonusList;
class PriceButton;

/// Sells a kit at a lower price until the offer's time is up.
class OfferDialog : public Dialog {
 public:
  void Declare(Fields& fields) override;

 protected:
  struct Terms {
    OfferType offer;
    PremPurchaseType purchase;
    /// The item whose price is shown crossed out.
    PremPurchaseType comparedWith;
    const char* buyEvent;
  };

  explicit OfferDialog(const Terms& terms) : _terms(terms) {}

 private:
  void Start() override;
  void Buy();

  Terms _terms;
  Ref<PriceButton> _buy;
  Ref<Text> _oldPriceText;
  Ref<CountdownTimer> _timer;
  Ref<KitBonusList> _bonuses;
};

/// VIP at a discount, for a day.
class PremOfferDialog final : public OfferDialog {
 public:
  PremOfferDialog();
};

/// The pro pass at a discount, for an hour.
class NewPlayersOfferDialog final : public OfferDialog {
 public:
  NewPlayersOfferDialog();
};

}  // namespace Korvane::Gushmore
