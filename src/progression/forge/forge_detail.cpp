/*
 * Fills one entry of the strip, choosing its views and colours by whether the part is owned and
 * whether the wallet covers the price.
 */
#include "progression/forge/forge_detail.h"

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/content/registry.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ForgeDetail);

void ForgeDetail::Declare(Fields& fields) {
  fields("picture", _picture)("priceView", _priceView)("price", _price)("ownedView", _ownedView);
  fields("disabledColor", _disabledColor)("noMoneyColor", _noMoneyColor);
}

void ForgeDetail::Setup(const Sprite& picture, std::int64_t price, bool isOwned) {
  _picture->SetSprite(picture);
  // The price is shown as a charge, so 500 is passed on as -500.
  _price->SetText(ToText(-price));
  _priceView->SetActive(!isOwned);
  _ownedView->SetActive(isOwned);
  // Neither colour is ever put back; ForgeContent::Setup makes new entries each time.
  if (isOwned) _picture->SetColor(_disabledColor);
  if (Context::Wallet().GetCounterValue(CounterType::LABORATORY_VALUES) < static_cast<double>(price))
    _price->SetColor(_noMoneyColor);
}

}  // namespace Korvane::Gushmore
