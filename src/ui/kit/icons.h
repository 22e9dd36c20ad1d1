#pragma once

#include <vector>

#include "core/grants/price_type.h"
#include "core/wallet/counter_type.h"
#include "engine/content/data.h"
#include "engine/render/sprite.h"

namespace Korvane::Gushmore {

/// The icon of each currency, from `data/kit/icons.xml`; an empty sprite for what has none.
class Icons final : public DataAsset {
 public:
  static Sprite Of(CounterType counter);
  static Sprite Of(PriceType price);

  void Declare(Fields& fields) override;

 private:
  struct Row {
    void Declare(Fields& fields);

    Sprite sprite;
    std::vector<CounterType> counters;
    std::vector<PriceType> prices;
  };

  template <class Kind>
  static Sprite Find(std::vector<Kind> Row::*kinds, Kind kind);

  std::vector<Row> _rows;
};

}  // namespace Korvane::Gushmore
