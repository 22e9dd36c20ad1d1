#pragma once

#include <vector>

#include "shop/premium/shop_item_group.h"
#include "shop/premium/shop_page_type.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class ScrollView;

/// The premium shop: four pages of tiles under their tabs.
class PremShopDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;

  /// Fills the tiles, and chooses the page that the dialog starts on.
  void ShowPremShop(ShopPageType pageType);
  /// A page that the shop lacks changes nothing.
  void ShowPage(ShopPageType pageType);
  void ShowDiamonds() { ShowPage(ShopPageType::DIAMONDS); }
  void ShowChests() { ShowPage(ShopPageType::CHESTS); }
  void ShowPumps() { ShowPage(ShopPageType::PUMPS); }
  void ShowKits() { ShowPage(ShopPageType::KITS); }

 private:
  struct Page {
    void Declare(Fields& fields);

    ShopPageType type = ShopPageType::NONE;
    ShopItemGroup group = ShopItemGroup::open_diamonds;
    Ref<Button> tab;
    Ref<Object> parent;
    bool scrolls = false;
  };

  void Start() override;
  void OnVipClicked();

  std::vector<Page> _pages;
  std::vector<Ref<Button>> _vipButtons;
  Ref<ScrollView> _scroll;
  ShopPageType _pageType = ShopPageType::DIAMONDS;
};

}  // namespace Korvane::Gushmore
