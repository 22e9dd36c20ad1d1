/*
 * Opens the premium shop, switches its pages and loads the first page's pictures ahead of time. A
 * request to open is first narrowed to a page the shop takes; a shop that is already open just
 * switches to it, while a new one has its tiles filled and its page noted for Start to show. Tabs,
 * Start and outside requests all change pages through the same method, which keeps the tab, the
 * page objects and the scroll view in step.
 */
#include "shop/premium/prem_shop_dialog.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/premium/prem_purchases_setup.h"
#include "core/save/abstract_data_helper.h"
#include "core/text/geodata_manager.h"
#include "engine/base/enum.h"
#include "engine/content/blueprint.h"
#include "engine/render/texture_prefetch.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "shop/premium/prem_shop_element.h"
#include "shop/premium/visitor_handler.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kTemplate = "dialogs/new_prem_shop_dialog";
/// The page that the shop opens on from the HUD.
constexpr std::string_view kFirstPage = "diamondsPage";
constexpr const char* kFirstOpenKey = "IS_FIRST_SHOP_OPEN";

void SendAmplitudePremShopGroup(ShopItemGroup group) {
  Context::Analytics().SendEvent(AmplitudeEventsKeys::shop_item_group_tab,
                                 {{AmplitudeParameter::item_group_id, group}});
}

// Searches depth first, a blueprint before its children, and returns null when no name matches.
// The result points into the tree that was passed in, so it must not outlive that tree.
const Blueprint* FindNamed(const Blueprint& blueprint, std::string_view name) {
  if (const Attribute* own = blueprint.settings.Find("name"); own != nullptr && own->value == name) return &blueprint;
  for (const Blueprint& child : blueprint.children) {
    if (const Blueprint* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

// A tile's picture comes from the catalogue, which the template only names.
void PrefetchTilePictures(const Blueprint& blueprint) {
  for (const Element& component : blueprint.components) {
    const Attribute* type = component.name == "PremShopElement" ? component.Find("purchaseType") : nullptr;
    const auto purchase = type != nullptr ? ParseEnum<PremPurchaseType>(type->value) : std::nullopt;
    // Other components, tiles without a purchase type and types that do not parse are all passed
    // over here.
    if (!purchase) continue;
    if (const Sprite& icon = PremPurchasesSetup::Instance().Get(*purchase).icon)
      TexturePrefetch::Add(icon.GetTexture());
  }
  for (const Blueprint& child : blueprint.children) PrefetchTilePictures(child);
}

}  // namespace

GUSHMORE_COMPONENT(PremShopDialog);

void PremShopDialog::Page::Declare(Fields& fields) {
  fields("type", type)("group", group)("tab", tab)("parent", parent)("scrolls", scrolls);
}

void PremShopDialog::Declare(Fields& fields) { fields("page", _pages)("vipButtons", _vipButtons)("scroll", _scroll); }

void PremShopDialog::ShowPremShop(ShopPageType pageType) {
  // Kept for Start, which shows this page, so it has to be set before the dialog starts.
  _pageType = pageType;
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_premshop_show);
  for (const auto& tile : Self().GetAllInChildren<PremShopElement>()) tile->SetupView(PremPurchasesSetup::Instance());
}

void PremShopDialog::ShowPage(ShopPageType pageType) {
  const auto shown = std::ranges::find(_pages, pageType, &Page::type);
  // Checked before the loop below, which would otherwise switch every page off for a type that has
  // no page.
  if (shown == _pages.end()) return;
  for (const Page& page : _pages) page.parent->SetActive(page.type == pageType);
  shown->tab->Get<Toggle>()->SetIsOn(true);
  // An axis that is switched off takes no position.
  _scroll->SetVertical(true);
  _scroll->SetVerticalPosition(1);
  // Comes last, so that a page that does not scroll is locked only after its position has been
  // reset.
  _scroll->SetVertical(shown->scrolls);
}

void PremShopDialog::Start() {
  Dialog::Start();
  const bool isChina = GeodataManager::IsChina();
  ShowPage(isChina && _pageType == ShopPageType::DIAMONDS ? ShopPageType::CHESTS : _pageType);
  for (const Page& page : _pages) {
    // The type and the group are copied into the handler, which outlives the loop's reference to
    // the page.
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
  // Written only while it is 0, and before the check below, so the first request leaves its mark
  // even where the shop then stays shut.
  if (Context::DataHelper().GetLong(kFirstOpenKey) == 0) Context::DataHelper().SetLong(kFirstOpenKey, 1);
  if (GeodataManager::IsChina()) return;
  // Only chests, mine and kits are taken as asked; a request for PUMPS, VIP or NONE ends on
  // diamonds.
  const ShopPageType page = pageType == CHESTS || pageType == MINE || pageType == KITS ? pageType : DIAMONDS;
  // A shortfall met inside the shop leads back to it.
  if (const auto open = Scenes::Find<PremShopDialog>()) {
    // Only the page changes: the tiles are not filled again, and the show event and the visit are
    // not counted twice.
    open->ShowPage(page);
    return;
  }
  Open<PremShopDialog>(kTemplate)->ShowPremShop(page);
}

void OilDialogsContainer::PrefetchPremShopPictures() {
  // Only the first page: the whole shop's pictures would keep 18 MB in every scene.
  if (const Blueprint* page = FindNamed(Blueprint::OfTemplate(kTemplate), kFirstPage)) {
    TexturePrefetch::AddPicturesOf(*page);
    PrefetchTilePictures(*page);
  }
}

}  // namespace Korvane::Gushmore
