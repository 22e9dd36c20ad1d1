/*
 * Sets the sprite of the Image on its own object, either to the fixed picture for no kit or to the
 * icon from the kits' setup.
 */
#include "shop/vip/vip_button.h"

#include <stdexcept>

#include "core/premium/prem_kits_setup.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(VipButton);

void VipButton::Declare(Fields& fields) { fields("spriteNoKit", _spriteNoKit); }

void VipButton::SetNoKit() { Get<Image>()->SetSprite(_spriteNoKit); }

void VipButton::SetKit(PremPurchaseType type) {
  const PremKitInfo& kit = PremKitsSetup::Instance().Get(type);
  // A row marked NONE stands for no kit. Throwing before the sprite is set leaves the old picture
  // in place.
  if (kit.premPurchaseType == PremPurchaseType::NONE) throw std::out_of_range("type");
  Get<Image>()->SetSprite(kit.icon);
}

}  // namespace Korvane::Gushmore
