#pragma once

#include <vector>

#include "core/premium/prem_kit_type.h"
#include "core/premium/prem_purchase_type.h"
#include "engine/content/data.h"
#include "engine/render/sprite.h"
#include "engine/text/term.h"

namespace Korvane::Gushmore {

/// One advantage of a kit.
struct KitBonus {
  void Declare(Fields& fields);

  Sprite icon;
  Term bonusTextKey;
};

/// How the shop presents a kit.
struct PremKitInfo {
  void Declare(Fields& fields);

  Sprite icon;
  PremKitType kitType = PremKitType::START;
  PremPurchaseType premPurchaseType = PremPurchaseType::NONE;
  std::vector<KitBonus> kitBonuses;
};

/// The kits and their advantages. A search that finds nothing gives an empty entry.
class PremKitsSetup final : public DataAsset {
 public:
  static const PremKitsSetup& Instance();
  void Declare(Fields& fields) override;

  const PremKitInfo& Get(PremKitType type) const;
  const PremKitInfo& Get(PremPurchaseType type) const;

 private:
  std::vector<PremKitInfo> _premKits;
};

}  // namespace Korvane::Gushmore
