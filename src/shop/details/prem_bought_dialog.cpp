/*
 * Fills one of two windows: the kit window with a list of advantages, or the item window with rows
 * of amounts. BuyFrom starts the purchase, and its callback opens the dialog through the dialogs
 * container, which passes Setup to Open. Setup asks the kit table which window applies. ShowItem
 * hands an item with a heading and at least one amount on to ShowPack, which restyles what
 * ShowItem has just filled.
 */
#include "shop/details/prem_bought_dialog.h"

#include <cstddef>

#include "core/premium/prem_kits_setup.h"
#include "core/premium/prem_purchases_setup.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "shop/details/kit_bonus_list.h"
#include "shop/details/prem_contents_setup.h"
#include "shop/details/prem_row.h"
#include "shop/premium/prem_store.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kPackIconRise = 64;
constexpr float kPackIconHeight = 224;
constexpr float kPackAmountSize = 92;

const char* TitleOf(PremKitType type) {
  if (type == PremKitType::START) return "START";
  return type == PremKitType::PRO ? "PRO" : "VIP";
}

}  // namespace

GUSHMORE_COMPONENT(PremBoughtDialog);

void PremBoughtDialog::BuyFrom(Dialog& seller, PremPurchaseType type, PremPurchaseType contents) {
  // Without separate contents the dialog shows the bought type itself. The callback holds the
  // seller by reference, so the seller must still exist when the callback runs.
  PremStore::Buy(type, {&seller, [&seller, shown = contents == PremPurchaseType::NONE ? type : contents] {
                          seller.Hide();
                          Dialogs().ShowPremCompletedDialog(shown);
                        }});
}

void PremBoughtDialog::Declare(Fields& fields) {
  fields("vipWindow", _vipWindow)("kitIcon", _kitIcon)("kitTitle", _kitTitle)("bonuses", _bonuses);
  fields("dialogWindow", _dialogWindow)("mainIcon", _mainIcon)("purchaseName", _purchaseName)("heading", _heading);
  fields("mainAmount", _mainAmount)("freeBonusAmountText", _freeBonusAmountText)("addedText", _addedText);
  fields("rows", _rows)("okButton", _okButton);
}

void PremBoughtDialog::Start() {
  Dialog::Start();
  _okButton->OnClick.Add(this, [this] { Hide(); });
}

void PremBoughtDialog::Setup(PremPurchaseType type) {
  const PremKitInfo& kit = PremKitsSetup::Instance().Get(type);
  // An entry whose premPurchaseType is NONE counts as no kit and sends the type to the item
  // window.
  const bool isKit = kit.premPurchaseType != PremPurchaseType::NONE;
  _vipWindow->SetActive(isKit);
  _dialogWindow->SetActive(!isKit);
  if (isKit) {
    ShowKit(kit);
  } else {
    ShowItem(PremPurchasesSetup::Instance().Get(type));
  }
}

void PremBoughtDialog::ShowKit(const PremKitInfo& kit) {
  _kitIcon->SetSprite(kit.icon);
  _kitTitle->SetText(TitleOf(kit.kitType));
  _bonuses->Show(kit);
}

void PremBoughtDialog::ShowItem(const PremPurchase& entry) {
  const PremContents& contents = PremContentsSetup::Of(entry.type);
  _purchaseName->SetTerm(entry.nameKey);
  _mainIcon->SetSprite(entry.icon);
  _freeBonusAmountText->SetActive(entry.freeBonus != 0);
  _freeBonusAmountText->SetArgs(entry.freeBonus);
  _addedText->SetActive(!entry.bonusesValues.empty());
  _addedText->SetTerm(contents.addedText);
  for (std::size_t slot = 0; slot < entry.bonusesValues.size(); ++slot) {
    // Amounts, rows and slots are matched by index, and at throws if an item has more amounts than
    // either list has entries.
    PremRow& row = *_rows.at(slot);
    row.SetActive(true);
    row.Describe(contents.slots.at(slot).icon, contents.slots.at(slot).caption);
    // The free bonus goes on top of every amount: 100 with a bonus of 20 gives 120 here, while the
    // main amount in ShowPack stays 100.
    row.ShowAmount(Concat("x", entry.bonusesValues[slot] + entry.freeBonus), contents.color);
  }
  if (!contents.heading.Name().empty() && !entry.bonusesValues.empty()) ShowPack(entry, contents);
}

void PremBoughtDialog::ShowPack(const PremPurchase& entry, const PremContents& contents) {
  _mainAmount->GetObject()->Parent()->SetActive(true);
  _mainAmount->SetText(ToText(entry.bonusesValues[0]));
  _heading->SetTerm(contents.heading);
  Object& icon = *_mainIcon->GetObject();
  // The move is relative, so a second call on the same dialog would shift the icon by another 64.
  icon.SetAnchoredPosition(icon.AnchoredPosition() + Vec2{0, kPackIconRise});
  icon.SetSize({icon.Size().x, kPackIconHeight});
  // ShowItem has already put the text in this row, which matters because EnlargeAmount measures
  // it.
  _rows.at(0)->EnlargeAmount(kPackAmountSize);
}

void OilDialogsContainer::ShowPremCompletedDialog(PremPurchaseType type) {
  Open<PremBoughtDialog>("dialogs/Prem/prem_bought_dialog", [&](PremBoughtDialog& dialog) { dialog.Setup(type); });
}

}  // namespace Korvane::Gushmore
