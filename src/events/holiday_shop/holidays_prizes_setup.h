#pragma once

#include <vector>

#include "engine/content/data.h"
#include "engine/render/sprite.h"
#include "events/holidays/holiday_type.h"

namespace Korvane::Gushmore {

/// The pictures of one holiday.
struct HolidayPrizeItem {
  void Declare(Fields& fields) { fields("type", type)("sprite", sprite)("header", header); }

  HolidayType type = HolidayType::NONE;
  /// Its currency.
  Sprite sprite;
  Sprite header;
};

/// The pictures of the holidays that have a shop.
class HolidaysPrizesSetup final : public DataAsset {
 public:
  void Declare(Fields& fields) override { fields("item", _prizeItems); }

  /// An empty record for any other holiday.
  const HolidayPrizeItem& GetSpriteByType(HolidayType type) const;

 private:
  std::vector<HolidayPrizeItem> _prizeItems;
};

}  // namespace Korvane::Gushmore
