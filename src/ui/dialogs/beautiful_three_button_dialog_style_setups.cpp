/*
 * Reads the style rows from content and looks up the row of a style. The search runs in order, so
 * if a style has two rows the first one counts.
 */
#include "ui/dialogs/beautiful_three_button_dialog_style_setups.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/content/fields.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(BeautifulThreeButtonDialogStyleSetups);

void BeautifulThreeButtonDialogStyleSetup::Declare(Fields& fields) {
  fields("style", style)("titleIcon", titleIcon)("titleColor", titleTextColor);
  fields("valueIcon", valueIcon)("valueColor", valueTextColor);
}

void BeautifulThreeButtonDialogStyleSetups::Declare(Fields& fields) { fields("row", _styleSetups); }

const BeautifulThreeButtonDialogStyleSetup& BeautifulThreeButtonDialogStyleSetups::Get(
    BeautifulThreeButtonDialogStyle style) const {
  const auto row = std::ranges::find(_styleSetups, style, &BeautifulThreeButtonDialogStyleSetup::style);
  if (row == _styleSetups.end()) throw std::out_of_range(Format("The dialog style {} has no row", style));
  // The reference points into the table, so it holds only while the asset lives and its rows are
  // not changed.
  return *row;
}

}  // namespace Korvane::Gushmore
