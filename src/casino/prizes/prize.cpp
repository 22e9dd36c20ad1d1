/*
 * Fills a prize cell and turns its contents into a debt that is paid later. SetPrize stores the
 * type and amount and, for a constructor part, draws one at random. Owe builds the grant from
 * those stored values, so SetPrize has to come first.
 */
#include "casino/prizes/prize.h"

#include "casino/prizes/prizes_icons.h"
#include "core/grants/prize_utils.h"
#include "core/rewards/owed_rewards.h"
#include "core/text/text_utils.h"
#include "engine/base/random.h"
#include "progression/constructor/constructor_view_setup.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(Prize);

void Prize::SetPrize(PrizeType type, std::int64_t amount, bool showConsIcon) {
  _type = type;
  _amount = amount;
  const bool isPart = type == PrizeType::ConstructorPart;
  if (isPart) DrawPart();
  _icon->SetSprite(isPart && showConsIcon ? _consIcon : PrizesIcons::Of(type));
  _partBadge->SetActive(isPart && showConsIcon);
  // A single item shows no number. Other amounts, 0 included, are written in short form.
  _amountText->SetText(amount == 1 ? "" : TextUtils::FormatShort(static_cast<double>(amount)));
}

Action Prize::Owe(ConstructorPlace place, const std::string& channel) const {
  if (_type == PrizeType::ConstructorPart) {
    // The drawn part is captured by value, so a later SetPrize cannot change what is already owed.
    return OwedRewards::OweInExchange([place, constructor = _consType, part = _partType, picture = _consIcon] {
      PrizeUtils::ApplyPrize(place, constructor, part, picture);
    });
  }
  return OwedRewards::OweInExchange(
      [type = _type, amount = _amount, channel] { PrizeUtils::ApplyPrize(type, amount, channel); });
}

void Prize::DrawPart() {
  const ConstructorViewSetup& constructors = ConstructorViewSetup::Shipped();
  const ConstructorInfoSetup& constructor = constructors.Get(Random::Range(0, constructors.GetSize()));
  const ConstructorPartInfoSetup part = Random::Pick(constructor.parts);
  _consType = constructor.type;
  _partType = part.type;
  _consIcon = part.preview;
}

}  // namespace Korvane::Gushmore
