#include "casino/prizes/prizes_icons.h"

#include <algorithm>

namespace Korvane::Gushmore {

GUSHMORE_DATA(PrizesIcons);

Sprite PrizesIcons::Of(PrizeType type) { return Data::Get<PrizesIcons>("prizes/icons").Get(type); }

Sprite PrizesIcons::Get(PrizeType type) const {
  const auto row = std::ranges::find(_info, type, &PrizeInfo::type);
  return row != _info.end() ? row->icon : Sprite();
}

}  // namespace Korvane::Gushmore
