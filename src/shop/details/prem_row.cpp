/*
 * Fills the widgets of one row. A caller that wants a large amount calls ShowAmount first, because
 * EnlargeAmount fits the row to the text already there.
 */
#include "shop/details/prem_row.h"

#include <utility>

#include "engine/text/text.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(PremRow);

void PremRow::Declare(Fields& fields) { fields("icon", _icon)("caption", _caption)("amount", _amount); }

void PremRow::Describe(const Sprite& icon, const Term& caption) {
  _icon->SetSprite(icon);
  _caption->SetTerm(caption);
}

void PremRow::ShowAmount(std::string amount, Color color) {
  _amount->SetText(std::move(amount));
  _amount->SetColor(color);
}

void PremRow::EnlargeAmount(float fontSize) {
  _caption->SetActive(false);
  _amount->SetFontSize(fontSize);
  // Measured after the font change, so that the new size counts. The row keeps its width and takes
  // only this height.
  const Vec2 size = _amount->PreferredSize();
  _amount->GetObject()->SetSize(size);
  Self().SetSize({Self().Size().x, size.y});
}

}  // namespace Korvane::Gushmore
