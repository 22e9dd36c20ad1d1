/*
 * Dresses a confirmation in a style. Each Setup goes through SetupCommon, which switches the
 * picture and the value line on or off and takes icons and colours from the style's row. The
 * overloads with a value then write it and lay the line out again, since its width may have
 * changed.
 */
#include "ui/dialogs/beautiful_three_button_dialog.h"

#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"

namespace Korvane::Gushmore {
namespace {

// Without a picture and a value line the title and the message take these places in their frame.
constexpr Vec2 kPlainTitlePlace{0, 217};
constexpr Vec2 kPlainMessagePlace{0, 20};

}  // namespace

GUSHMORE_COMPONENT(BeautifulThreeButtonDialog);

void BeautifulThreeButtonDialog::Declare(Fields& fields) {
  ThreeButtonDialog::Declare(fields);
  fields("picture", _picture)("titleIcon", _titleIcon);
  fields("valueLine", _valueLine)("valueIcon", _valueIcon)("valueText", _valueText);
  fields("largestMessageSize", _largestMessageSize)("styles", _styleSetups);
}

BeautifulThreeButtonDialog& BeautifulThreeButtonDialog::Setup(Style style, std::int64_t value, const Sprite& titleIcon,
                                                              float valueSize, float messageSize) {
  SetupCommon(style, titleIcon);
  _valueText->SetText(ToText(value, "+#.##;-#.##;(0)"));
  _valueText->SetFontSize(valueSize);
  // The message's font only grows, and the request is capped: from 24 with a cap of 36, asking for
  // 50 gives 36 and asking for 20 leaves 24.
  TxtMessage()->SetFontSize(std::max(TxtMessage()->FontSize(), std::min(messageSize, _largestMessageSize)));
  RebuildValueLine();
  return *this;
}

BeautifulThreeButtonDialog& BeautifulThreeButtonDialog::Setup(Style style, const std::string& valueText,
                                                              const Sprite& titleIcon, bool isOne) {
  SetupCommon(style, titleIcon);
  _valueText->SetText(valueText);
  RebuildValueLine();
  if (isOne) SetNegativeEnabled(false);
  return *this;
}

BeautifulThreeButtonDialog& BeautifulThreeButtonDialog::Setup(Style style, const Sprite& titleIcon) {
  // Must precede SetupCommon, which for NONE puts the message in its plain place instead.
  TxtMessage()->GetObject()->SetPosition({0, 0});
  SetupCommon(style, titleIcon);
  return *this;
}

void BeautifulThreeButtonDialog::SetupCommon(Style style, const Sprite& titleIcon) {
  const bool styled = style != Style::NONE;
  _picture->SetActive(styled);
  _valueLine->SetActive(styled);
  if (styled) {
    // NONE does not get here and needs no row, but any other style without one throws.
    const auto& row = _styleSetups->Get(style);
    _titleIcon->SetSprite(titleIcon ? titleIcon : row.titleIcon);
    Title()->SetColor(row.titleTextColor);
    _valueIcon->SetSprite(row.valueIcon);
    _valueText->SetColor(row.valueTextColor);
  } else {
    TxtMessage()->GetObject()->SetLocalPosition(kPlainMessagePlace);
    Title()->GetObject()->SetLocalPosition(kPlainTitlePlace);
  }
  // Serves the overload that leaves the value text alone.
  RebuildValueLine();
}

// The icon stands beside the amount as soon as the dialog is set up.
void BeautifulThreeButtonDialog::RebuildValueLine() { _valueLine->Get<Layout>()->RebuildNow(); }

}  // namespace Korvane::Gushmore
