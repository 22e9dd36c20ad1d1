#include "shop/premium/prem_shop_dialog.h"

#include <algorithm>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/premium/prem_purchases_setup.h"
#include "core/save/data_helper.h"
#include "core/text/geodata_manager.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "shop/premium/prem_shop_element.h"
#include "shop/premium/visitor_handler.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kFirstOpenKey = "IS_FIRST_SHOP_OPEN";

void SendAmplitudePremShopGroup(ShopItemGroup group) {
  Context::Analytics().SendEvent(AmplitudeEventsKeys::shop_item_group_tab,
                                 {{AmplitudeParameter::item_group_id, group}});
}

}  // namespace

GUSHMORE_COMPONENT(PremShopDialog);

void PremShopDialog::Page::Declare(Fields& fields) {
  fields("type", type)("group", group)("tab", tab)("parent", parent)("scrolls", scrolls);
}

void PremShopDialog::Declare(Fields& fields) { fields("page", _pages)("vipButtons", _vipButtons)("scroll", _scroll); }

void PremShopDialog::ShowPremShop(ShopPageType pageType) {
  _pageType = pageType;
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_premshop_show);
  for (const auto& tile : Self().GetAllInChildren<PremShopElement>()) tile->SetupView(PremPurchasesSetup::Instance());
}

void PremShopDialog::ShowPage(ShopPageType pageType) {
  const auto shown = std::ranges::find(_pages, pageType, &Page::type);
  if (shown == _pages.end()) return;
  for (const Page& page : _pages) page.parent->SetActive(page.type == pageType);
  shown->tab->Get<Toggle>()->SetIsOn(true);
  // An axis that is switched off takes no position.
  _scroll->SetVertical(true);
  _scroll->SetVerticalPosition(1);
  _scroll->SetVertical(shown->scrolls);
}

void PremShopDialog::Start() {
  Dialog::Start();
  const bool isChina = GeodataManager::IsChina();
  ShowPage(isChina && _pageType == ShopPageType::DIAMONDS ? ShopPageType::CHESTS : _pageType);
  for (const Page& page : _pages) {
    page.tab->OnClick.Add(this, [this, type = page.type, group = page.group] {
      ShowPage(type);
      SendAmplitudePremShopGroup(group);
    });
    if (isChina && page.type == ShopPageType::DIAMONDS) {
      page.tab->SetActive(false);
      page.parent->SetActive(false);
    }
  }
  for (const auto& button : _vipButtons) button->OnClick.Add(this, &PremShopDialog::OnVipClicked);
  VisitorHandler::AppendVisitsCount(VisitType::PREM_SHOP);
}

void PremShopDialog::OnVipClicked() { Dialogs().ShowVipPacksDialog(); }

void OilDialogsContainer::ShowPremShopDialog(ShopPageType pageType) {
  using enum ShopPageType;
  if (Context::DataHelper().GetLong(kFirstOpenKey) == 0) Context::DataHelper().SetLong(kFirstOpenKey, 1);
  if (GeodataManager::IsChina()) return;
  const ShopPageType page = pageType == CHESTS || pageType == MINE || pageType == KITS ? pageType : DIAMONDS;
  // A shortfall met inside the shop leads back to it.
  if (const auto open = Scenes::Find<PremShopDialog>()) {
    open->ShowPage(page);
    return;
  }
  Open<PremShopDialog>("dialogs/new_prem_shop_dialog")->ShowPremShop(page);
}

}  // namespace Korvane::Gushmore
