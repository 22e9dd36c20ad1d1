#pragma once

#include <string_view>
#include <vector>

#include "core/premium/prem_purchase.h"
#include "engine/content/data.h"

namespace Korvane::Gushmore {

/// The premium catalogue. A search that finds nothing gives an empty entry.
class PremPurchasesSetup final : public DataAsset {
 public:
  static const PremPurchasesSetup& Instance();
  void Declare(Fields& fields) override;

  const PremPurchase& Get(PremPurchaseType type) const;
  const PremPurchase& Get(std::string_view sku) const;
  const PremPurchase& GetIos(std::string_view sku) const;
  const PremPurchase& Last() const { return _premList.at(_premList.size() - 1); }
  const std::vector<PremPurchase>& All() const { return _premList; }

 private:
  std::vector<PremPurchase> _premList;
};

}  // namespace Korvane::Gushmore
