/*
 * Fills one line with an icon, a title looked up by its key and a shortened number marked as a
 * factor; the widgets come from IconLine.
 */
#include "progression/research/research_characteristic_item_view.h"

#include "core/text/text_utils.h"
#include "engine/content/registry.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ResearchCharacteristicItemView);

void ResearchCharacteristicItemView::Setup(const Sprite& icon, const std::string& titleKey, double value) {
  _icon->SetSprite(icon);
  _titleText->SetTerm(titleKey);
  _valueText->SetText("x" + TextUtils::FormatShort(value));
}

}  // namespace Korvane::Gushmore
