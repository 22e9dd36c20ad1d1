/*
 * Fills one constructor's page from its view data and from the player's saved parts. The values
 * are read once, when Setup runs, so a page that is already open shows a newly gained part only
 * after another Setup.
 */
#include "progression/constructor/constructor_item_view.h"

#include "engine/base/format.h"
#include "engine/content/registry.h"
#include "engine/text/text.h"
#include "progression/constructor/constructor_item_view_setup.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/constructor/constructor_view_setup.h"

namespace Korvane::Gushmore {

namespace {

// A factor of 1 means no gain over the normal rate and hides the whole badge, not just its text.
void ShowBonus(Object& parent, Text& text, double factor) {
  parent.SetActive(factor > 1);
  text.SetText(Concat("x", factor));
}

}  // namespace

GUSHMORE_COMPONENT(ConstructorItemView);

void ConstructorItemView::Declare(Fields& fields) {
  fields("title", _title)("partsCount", _partsCountText)("parts", _itemViewSetup);
  fields("extractionBonus", _extractionBonusParent)("extractionBonusText", _extractionBonusText);
  fields("diamondBonus", _diamondBonusParent)("diamondBonusText", _diamondBonusText);
}

void ConstructorItemView::Setup(const ConstructorInfoSetup& infoSetup) {
  const ConstructorType type = infoSetup.type;
  _itemViewSetup->Setup(infoSetup);
  // Four owned parts out of fifteen read as "4/15".
  _partsCountText->SetText(
      Concat(ConstructorUtils::GetOwnedPartsCount(type), "/", ConstructorUtils::GetPartsCount(type)));
  _title->SetTerm(infoSetup.name);
  ShowBonus(*_extractionBonusParent, *_extractionBonusText, ConstructorUtils::GetExtractionMultipliyer(type));
  // Despite its name this is a ratio to the normal pump, so it fits the same "x" label.
  ShowBonus(*_diamondBonusParent, *_diamondBonusText, ConstructorUtils::GetDiamondChance(type));
}

}  // namespace Korvane::Gushmore
