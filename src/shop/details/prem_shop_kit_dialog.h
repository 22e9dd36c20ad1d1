/*
 * Declares a sale window whose Setup takes the kit type and the purchase entry separately: the
 * first picks the advantages, the second the price and the item bought.
 */
#pragma once

#include "core/premium/prem_kit_type.h"
#include "core/premium/prem_purchase.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class Image;
class KitBonusList;
class PriceButton;

/// Lists a kit's advantages and sells it.
class PremShopKitDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;
  void Setup(PremKitType kitType, const PremPurchase& entry);

 private:
  Ref<Image> _kitIcon;
  Ref<Text> _available;
  Ref<KitBonusList> _bonuses;
  Ref<PriceButton> _buy;
};

}  // namespace Korvane::Gushmore
