/*
 * Fills one bonus line, or hides it when there is no gain; the texts are set either way, so a
 * reused line never keeps old words.
 */
#include "extraction/upgrades_dialog/caracteristics_item.h"

#include "core/text/text_utils.h"
#include "engine/text/text.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(CaracteristicsItem);

void CaracteristicsItem::Declare(Fields& fields) { fields("title", _title)("value", _value); }

void CaracteristicsItem::Setup(const std::string& titleTerm, std::int64_t bonus) {
  SetActive(bonus > 0);
  _title->SetTerm(titleTerm);
  _value->SetText("+" + TextUtils::FormatShort(static_cast<double>(bonus)));
}

}  // namespace Korvane::Gushmore
