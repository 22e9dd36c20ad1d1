/*
 * Fills the widgets inherited from IconLine with an effect or a plain description.
 */
#include "progression/equipment/effect_line.h"

#include "engine/base/format.h"
#include "engine/content/registry.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(EffectLine);

// Leaves the value text as it is; only the overload with a factor writes it.
void EffectLine::Setup(const Sprite& icon, const std::string& titleKey) {
  _icon->SetActive(static_cast<bool>(icon));
  _icon->SetSprite(icon);
  _titleText->SetTerm(titleKey);
}

void EffectLine::Setup(const Sprite& icon, const std::string& titleKey, float factor) {
  Setup(icon, titleKey);
  _valueText->SetText(Concat("x", factor));
}

}  // namespace Korvane::Gushmore
