#pragma once

#include <vector>

#include "core/catalogue/catalogue.h"
#include "engine/content/data.h"
#include "engine/render/sprite.h"
#include "engine/text/term.h"
#include "extraction/machines/barrel_effect.h"

namespace Korvane::Gushmore {

/// How one kind of pump or barrel is shown in the shops.
template <NamedEnum Kind>
struct EquipmentInfoSetup {
  void Declare(Fields& fields) {
    fields("type", type)("graphic", graphic)("name", nameKey)("priceIcon", priceTypeImage);
    fields("descriptions", descriptionKeys)("effects", effects)("values", bonusValues);
  }

  Kind type{};
  Sprite graphic;
  Term nameKey;
  /// One term for each effect; a kind without effects has one that describes it.
  std::vector<Term> descriptionKeys;
  std::vector<BarrelEffect> effects;
  std::vector<float> bonusValues;
  Sprite priceTypeImage;
};

/// A data file with an `EquipmentInfoSetup` for each kind.
template <NamedEnum Kind>
class EquipmentInfoSetups : public DataAsset {
 public:
  void Declare(Fields& fields) override { fields("item", _setups); }
  /// Throws `std::out_of_range` for a kind that the file lacks.
  const EquipmentInfoSetup<Kind>& Get(Kind type) const { return RowOf(_setups, type); }

 private:
  std::vector<EquipmentInfoSetup<Kind>> _setups;
};

}  // namespace Korvane::Gushmore
