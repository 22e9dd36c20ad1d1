/*
 * Writes a pack's amounts to its row, the hours through a translated term and the others as bare
 * numbers.
 */
#include "events/event_shop/event_pack_view.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(EventPackView);

void EventPackView::Show(const EventPack& pack) {
  _diamonds->SetText(ToText(pack.diamondsCount));
  _hours->SetTerm("event_pack_hours", pack.goldenOilHoursCount);
  _skips->SetText(ToText(pack.oilDroneCount));
}

}  // namespace Korvane::Gushmore
