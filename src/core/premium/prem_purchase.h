#pragma once

#include <string>
#include <vector>

#include "core/grants/price_type.h"
#include "core/premium/prem_purchase_type.h"
#include "engine/render/sprite.h"
#include "engine/text/term.h"

namespace Korvane::Gushmore {

class Fields;

/// One entry of the premium catalogue.
struct PremPurchase {
  void Declare(Fields& fields);

  PremPurchaseType type = PremPurchaseType::NONE;
  Sprite icon;
  /// The amounts by slot; the catalogue's file says what the slots of each kind of item are.
  std::vector<float> bonusesValues;
  /// Added to every slot when the item is granted.
  float freeBonus = 0;
  Term nameKey;
  float price = 0;
  PriceType priceType = PriceType::NONE;
  /// The product's identifiers in the two app stores; empty for an item that costs diamonds.
  std::string sku;
  std::string iosSku;
};

}  // namespace Korvane::Gushmore
