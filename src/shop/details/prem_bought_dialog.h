#pragma once

#include <vector>

#include "core/premium/prem_purchase_type.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class Image;
class KitBonusList;
class PremRow;
struct PremContents;
struct PremKitInfo;
struct PremPurchase;

/// Shows what a premium item contains. It grants nothing.
class PremBoughtDialog final : public Dialog {
 public:
  /// Buys the item, and then puts this dialog in the seller's place, showing `contents` if that is given.
  static void BuyFrom(Dialog& seller, PremPurchaseType type, PremPurchaseType contents = PremPurchaseType::NONE);

  void Declare(Fields& fields) override;
  void Setup(PremPurchaseType type);

 private:
  void Start() override;
  void ShowKit(const PremKitInfo& kit);
  void ShowItem(const PremPurchase& entry);
  void ShowPack(const PremPurchase& entry, const PremContents& contents);

  Ref<Object> _vipWindow;
  Ref<Image> _kitIcon;
  Ref<Text> _kitTitle;
  Ref<KitBonusList> _bonuses;

  Ref<Object> _dialogWindow;
  Ref<Image> _mainIcon;
  Ref<Text> _purchaseName;
  Ref<Text> _heading;
  Ref<Text> _mainAmount;
  Ref<Text> _freeBonusAmountText;
  Ref<Text> _addedText;
  std::vector<Ref<PremRow>> _rows;

  Ref<Button> _okButton;
};

}  // namespace Korvane::Gushmore
