#pragma once

#include "casino/chests/chest_type.h"
#include "engine/content/data.h"

namespace Korvane::Gushmore {

/// The diamonds that a second of a chest's wait is worth.
class DiamondsForChestConfig final : public DataAsset {
 public:
  static const DiamondsForChestConfig& Get() { return Data::Get<DiamondsForChestConfig>("chests/speed_up_prices"); }

  void Declare(Fields& fields) override { fields("bronze", _bronze)("silver", _silver)("gold", _gold); }

  /// 0 for a grade that never waits.
  float PricePerSecond(ChestType type) const;

 private:
  float _bronze = 0;
  float _silver = 0;
  float _gold = 0;
};

}  // namespace Korvane::Gushmore
