/*
 * Registers the shop's pages, item dialogs, purchase results and offers. AddShop walks there as a
 * player would, by tapping controls in turn, while AddBought opens the result dialog directly
 * without applying a purchase. AddOffer prepares running offers and leaves the open step to its
 * caller.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/boot/context.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/premium/prem_purchases_setup.h"
#include "core/save/abstract_data_helper.h"
#include "driver/gallery.h"
#include "shop/offers/offer_type.h"
#include "shop/premium/shop_page_type.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

using enum PremPurchaseType;

// Opens the shop and follows the listed controls in order. An entry with no taps stays on the page
// that opens first. The purchase is applied in the prepare step even when owned is NONE, so
// ApplyPurchase has to accept that value.
bool AddShop(const char* name, std::vector<std::string> taps, PremPurchaseType owned = NONE) {
  return Gallery::Add({.name = name,
                       .open =
                           [taps = std::move(taps)](Driver& driver) {
                             driver.Tap("shopButton");
                             for (const std::string& control : taps) {
                               // Waits before each tap so that the page or dialog opened by the
                               // last one is there. For kitsTab, compare and info that makes three
                               // waits, 1.2 seconds in all.
                               driver.Wait(0.4);
                               driver.Tap(control);
                             }
                           },
                       .prepare = [owned] { PremPurchaseUtils::ApplyPurchase(owned); }});
}

bool AddBought(const char* name, PremPurchaseType type) {
  return Gallery::Add({.name = name, .open = [type](Driver&) { Dialogs().ShowPremCompletedDialog(type); }});
}

bool AddOffer(const char* name, std::function<void(Driver&)> open) {
  return Gallery::Add({.name = name, .open = std::move(open), .prepare = [] {
                         // Read once, inside the step, so both offers count from the same moment:
                         // the VIP offer has 24 hours left and the new player offer has one.
                         const Ticks now = Clock::UtcTicks();
                         Context::DataHelper().SetLong(EnumName(OfferType::VIP_OFFER), now + 24 * kTicksPerHour);
                         Context::DataHelper().SetLong(EnumName(OfferType::NEW_PLAYERS_OFFER), now + kTicksPerHour);
                         PremPurchaseUtils::ApplyPurchase(START_KIT);
                       }});
}

const bool kDiamonds = AddShop("shop_page_diamonds", {});
const bool kChests = AddShop("shop_page_chests", {"chestsTab"});
// Owning one pump lets the page show a bought item among the others.
const bool kPumps = AddShop("shop_page_pumps", {"pumpsTab"}, PUMP_SILVER_DOUBLE);
const bool kKits = AddShop("shop_page_kits", {"kitsTab"}, START_KIT);
const bool kItemDiamonds = AddShop("shop_item_diamonds", {"diamondsGiga"});
const bool kItemChests = AddShop("shop_item_chests", {"chestsTab", "chestsMega"});
const bool kItemSet = AddShop("shop_item_silver_set", {"pumpsTab", "silverKit"});
const bool kItemVip = AddShop("shop_item_vip", {"kitsTab", "whyVip"});
// Opens the information dialog directly with the item's record, without walking through the shop.
const bool kItemMine = Gallery::Add({.name = "shop_item_mine", .open = [](Driver&) {
                                       Dialogs().ShowPremShopInfoDialog(PremPurchasesSetup::Instance().Get(MINE_MEDIUM),
                                                                        ShopPageType::MINE);
                                     }});
const bool kKit = AddShop("shop_kit", {"kitsTab", "proKit"});
const bool kPacks = AddShop("shop_packs", {"kitsTab", "compare"});
const bool kCard = AddShop("shop_packs_card", {"kitsTab", "compare", "info"});
const bool kBoughtKit = AddBought("shop_bought_kit", VIP);
const bool kBoughtDiamonds = AddBought("shop_bought_diamonds", GUSHMORE_DIAMONDS_GIGA);
const bool kBoughtChests = AddBought("shop_bought_chests", CHESTS_GIGA);
const bool kBoughtSet = AddBought("shop_bought_silver_set", SILVER_KIT);
// Needs no action, because the offers set up by AddOffer are the subject themselves.
const bool kIcons = AddOffer("shop_offer_icons", [](Driver&) {});
const bool kVipOffer = AddOffer("shop_offer_vip", [](Driver& driver) { driver.Tap("vipOfferAnchor/button"); });
const bool kWelcome =
    AddOffer("shop_offer_new_player", [](Driver& driver) { driver.Tap("newPlayersOfferAnchor/button"); });
const bool kNoAds = Gallery::Add({.name = "shop_offer_no_ads", .open = [](Driver&) { Dialogs().ShowNoAds(); }});

}  // namespace
}  // namespace Korvane::Gushmore
