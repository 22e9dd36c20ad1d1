#pragma once

#include <vector>

#include "core/premium/prem_purchase.h"
#include "engine/base/geometry.h"
#include "shop/premium/shop_page_type.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class Image;
class PremRow;
class PriceButton;

/// Describes one premium item and sells it.
class PremInfoDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;
  /// The VIP page always sells VIP, whatever the entry.
  void Setup(const PremPurchase& entry, ShopPageType page);

 private:
  struct PageLook {
    void Declare(Fields& fields);

    ShopPageType page = ShopPageType::NONE;
    Sprite header;
    Sprite button;
    Term title;
    /// A page without one lists the item's amounts instead.
    Term description;
    Color color;
  };

  void Awake() override;
  void ShowItem(const PageLook& look);
  void ShowRows(const PageLook& look);
  void ShowPrice();
  void OnBuyClicked();

  std::vector<PageLook> _looks;
  Color _noMoneyColor;
  Ref<Object> _vipParent;
  Ref<Object> _commonParent;
  Ref<Object> _bigDesc;
  Ref<Image> _header;
  Ref<Image> _elementIcon;
  Ref<Image> _amountIcon;
  Ref<Text> _actionText;
  Ref<Text> _descText;
  Ref<Text> _amountText;
  Ref<Text> _bonusFreeText;
  Ref<Text> _priceText;
  std::vector<Ref<PremRow>> _rows;
  Ref<PriceButton> _buy;

  PremPurchase _purchase;
};

}  // namespace Korvane::Gushmore
