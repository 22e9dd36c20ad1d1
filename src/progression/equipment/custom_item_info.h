#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/term.h"
#include "extraction/machines/barrel_effect.h"
#include "progression/equipment/custom_item_data.h"

namespace Korvane::Gushmore {

/// How an item of the equipment shop is shown, be it a pump or a barrel.
struct CustomItemInfo {
  static CustomItemInfo Of(const CustomItemData& item);

  Term titleKey;
  /// One term for each effect; a kind without effects has one that describes it.
  std::vector<Term> descriptionKeys;
  std::vector<BarrelEffect> effects;
  std::vector<float> bonusValues;
  Sprite graphic;
  Sprite priceTypeImage;
};

}  // namespace Korvane::Gushmore
