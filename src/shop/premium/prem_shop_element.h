#pragma once

#include <vector>

#include "core/premium/prem_purchase.h"
#include "engine/scene/component.h"
#include "shop/premium/shop_page_type.h"

namespace Korvane::Gushmore {

class Button;
class Image;
class PremPurchasesSetup;
class PriceButton;
class Text;

/// A tile of a shop: it shows one entry of the catalogue, opens its details, and dims once the player has it.
class PremShopElement : public Component {
 public:
  void Declare(Fields& fields) override;
  virtual void SetupView(const PremPurchasesSetup& setup);

 protected:
  PremPurchaseType PurchaseType() const { return _purchaseType; }
  ShopPageType PageType() const { return _pageType; }
  const PremPurchase& Purchase() const { return _purchase; }

 private:
  virtual bool IsBought() const;
  virtual void OpenDetails();

  void Awake() override;
  void ShowAmounts();
  void DisableIfBought();
  void DisableItem();

  PremPurchaseType _purchaseType = PremPurchaseType::NONE;
  ShopPageType _pageType = ShopPageType::NONE;
  Ref<Button> _actionButton;
  /// What dims.
  Ref<Object> _face;
  // The rest are optional.
  Ref<Text> _nameText;
  /// Says that the player has the item, where its price stood.
  Ref<Text> _actionText;
  Ref<Image> _elementIcon;
  /// An amount of 0 hides its label's parent.
  std::vector<Ref<Text>> _amountTexts;
  /// Its parent is switched on when there is a free extra.
  Ref<Text> _bonusFreeText;
  Ref<PriceButton> _price;
  /// Takes the price's place once the player has the item, so that the name stays.
  Ref<Object> _boughtMark;

  PremPurchase _purchase;
};

}  // namespace Korvane::Gushmore
