/*
 * Looks a currency up in the rows of the icon data, where one sprite can serve several counters
 * and prices.
 */
#include "ui/kit/icons.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(Icons);

// The member pointer picks which of a row's lists to search; the first row that names the kind
// wins.
template <class Kind>
Sprite Icons::Find(std::vector<Kind> Row::*kinds, Kind kind) {
  for (const Row& row : Data::Get<Icons>("kit/icons")._rows) {
    if (std::ranges::count(row.*kinds, kind) > 0) return row.sprite;
  }
  return {};
}

Sprite Icons::Of(CounterType counter) { return Find(&Row::counters, counter); }
Sprite Icons::Of(PriceType price) { return Find(&Row::prices, price); }

void Icons::Declare(Fields& fields) { fields("icon", _rows); }

void Icons::Row::Declare(Fields& fields) { fields("sprite", sprite)("counter", counters)("price", prices); }

}  // namespace Korvane::Gushmore
