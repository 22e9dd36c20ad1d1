/*
 * Looks up the picture for a prize type, either in this table or through a static shortcut to it.
 */
#include "casino/prizes/prizes_icons.h"

#include "core/catalogue/find_or_empty.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(PrizesIcons);

Sprite PrizesIcons::Of(PrizeType type) { return Data::Get<PrizesIcons>("prizes/icons").Get(type); }

Sprite PrizesIcons::Get(PrizeType type) const { return FindOrEmpty(_info, &PrizeInfo::type, type).value; }

}  // namespace Korvane::Gushmore
