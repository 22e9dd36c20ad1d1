#include "shop/offers/offer_utils.h"

#include "core/boot/context.h"
#include "core/save/data_helper.h"

namespace Korvane::Gushmore {

Ticks OfferUtils::TimeLeft(OfferType type) {
  const Ticks end = Context::DataHelper().GetLong(EnumName(type));
  const Ticks now = Clock::UtcTicks();
  return end > now ? end - now : 0;
}

PremPurchaseType OfferUtils::KitOf(OfferType type) {
  return type == OfferType::VIP_OFFER ? PremPurchaseType::VIP : PremPurchaseType::PRO_KIT;
}

}  // namespace Korvane::Gushmore
