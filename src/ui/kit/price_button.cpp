/*
 * Puts a price and its affordability on a button's face; the currency form of `SetPrice` ends in
 * the one that takes a sprite and words.
 */
#include "ui/kit/price_button.h"

#include "core/text/text_utils.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/kit/icons.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(PriceButton);

void PriceButton::Declare(Fields& fields) {
  fields("icon", _icon)("amount", _amount)("affordable", _affordableSprite)("unaffordable", _unaffordableSprite);
}

void PriceButton::SetPrice(PriceType currency, double amount) {
  SetPrice(Icons::Of(currency), TextUtils::FormatShort(amount));
}

void PriceButton::SetPrice(const Sprite& icon, std::string text) {
  _icon->SetSprite(icon);
  // Set both ways, so a later price with an icon shows it again.
  _icon->SetActive(static_cast<bool>(icon));
  _amount->SetText(std::move(text));
}

void PriceButton::SetAffordable(bool affordable) {
  // Only the background on the button's own object changes; icon and amount stay.
  Get<Image>()->SetSprite(affordable ? _affordableSprite : _unaffordableSprite);
}

Button& PriceButton::GetButton() const { return *Get<Button>(); }

}  // namespace Korvane::Gushmore
