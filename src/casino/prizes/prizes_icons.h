#pragma once

#include <vector>

#include "core/catalogue/kind_row.h"
#include "core/grants/prize_type.h"
#include "engine/content/data.h"
#include "engine/render/sprite.h"

namespace Korvane::Gushmore {

/// The picture of each kind of prize.
class PrizesIcons final : public DataAsset {
 public:
  /// From the game's table, `data/prizes/icons.xml`.
  static Sprite Of(PrizeType type);

  /// Empty for a prize without a row.
  Sprite Get(PrizeType type) const;
  void Declare(Fields& fields) override { fields("prize", _info); }

 private:
  using PrizeInfo = KindRow<PrizeType, Sprite, "icon">;

  std::vector<PrizeInfo> _info;
};

}  // namespace Korvane::Gushmore
