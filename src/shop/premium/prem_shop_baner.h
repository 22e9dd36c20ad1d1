/*
 * Declares a shop tile that differs from its base in what counts as bought and in which dialog a
 * press opens.
 */
#pragma once

#include "core/premium/prem_kit_type.h"
#include "shop/premium/prem_shop_element.h"

namespace Korvane::Gushmore {

/// The shop's tile of a kit.
class PremShopBaner final : public PremShopElement {
 public:
  void Declare(Fields& fields) override;
  void SetupView(const PremPurchasesSetup& setup) override;

 private:
  // The base calls this on waking and after purchase messages.
  bool IsBought() const override;
  void OpenDetails() override;

  PremKitType _kitType = PremKitType::START;
};

}  // namespace Korvane::Gushmore
