/*
 * Turns a premium purchase into what it contains and then marks it as purchased. Single items and
 * packs are granted directly, while kits call ApplyPurchase again for the smaller kit they
 * include. VIP thus runs through PRO_KIT and START_KIT down to NO_ADS, and each of them ends up
 * marked. The amounts of diamonds, chests and mine tools come from the bonus counts of the
 * purchase, not from this code.
 */
#include <stdexcept>

#include "casino/chests/chest_utils.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "events/event_shop/event_pack.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "locations/mine/mine_utils.h"
#include "progression/constructor/constructor_utils.h"

namespace Korvane::Gushmore {
namespace {

// A pump takes two records: the machine that belongs to the constructor, and all of the
// constructor's parts.
void GrantPump(ConstructorType constructor) {
  MachineUtils::SetMachineOwned(ConstructorUtils::GetMachineType(constructor), true);
  ConstructorUtils::SetAllPartsOwned(constructor);
}

void GrantBarrel(HomeContainerType barrel) { HomeContainerUtils::SetHomeContainerOwned(barrel, true); }

void GrantDiamonds(PremPurchaseType pack) {
  const auto diamonds = static_cast<double>(PremPurchaseUtils::GetBonusCount(pack, 0));
  Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, diamonds, 0, "prem_shop");
}

void GrantChests(PremPurchaseType pack) {
  ChestUtils::AddChests(ChestType::DIAMOND, PremPurchaseUtils::GetBonusCount(pack, 0));
  Messenger::Broadcast(MessengerKeys::CHEST_COUNT_CHANGED);
}

// The position of a bonus count decides the tool: 0 is big dynamites, 1 is picks, 2 is small
// dynamites. Purchase data must keep this order.
void GrantMineTools(PremPurchaseType pack) {
  MineUtils::AppendBigDynamitesAmount(PremPurchaseUtils::GetBonusCount(pack, 0));
  MineUtils::AppendPicksAmount(PremPurchaseUtils::GetBonusCount(pack, 1));
  MineUtils::AppendSmallDynamitesAmount(PremPurchaseUtils::GetBonusCount(pack, 2));
}

/// The kit is owned first, so that those who hear of the included item already see the kit.
void GrantKit(PremPurchaseType kit, PremPurchaseType included) {
  PremPurchaseUtils::SetPurchased(kit, true);
  PremPurchaseUtils::ApplyPurchase(included);
}

}  // namespace

void PremPurchaseUtils::ApplyPurchase(PremPurchaseType type) {
  using enum PremPurchaseType;
  // clang-format off
  switch (type) {
    // Returns instead of breaking, so that NONE is not marked as purchased below.
    case NONE: return;
    case DIAMOND_PACK_SMALL: case GUSHMORE_DIAMONDS_MEDIUM: case GUSHMORE_DIAMONDS_MEGA: case GUSHMORE_DIAMONDS_GIGA:
      GrantDiamonds(type); break;
    case CHESTS_MINI: case CHESTS_MEDIUM: case CHESTS_MEGA: case CHESTS_GIGA: GrantChests(type); break;
    case MINE_MINI: case MINE_MEDIUM: case MINE_MEGA: case MINE_GIGA: GrantMineTools(type); break;
    case PUMP_SILVER: GrantPump(ConstructorType::SILVER); break;
    case PUMP_SILVER_DOUBLE: GrantPump(ConstructorType::SILVER_DOUBLE); break;
    case PUMP_GOLD: GrantPump(ConstructorType::GOLD); break;
    case PUMP_GOLD_DOUBLE: GrantPump(ConstructorType::GOLD_DOUBLE); break;
    case BARREL_SILVER: GrantBarrel(HomeContainerType::SILVER); break;
    case BARREL_SILVER_DOUBLE: GrantBarrel(HomeContainerType::SILVER_DOUBLE); break;
    case BARREL_GOLD: GrantBarrel(HomeContainerType::GOLD); break;
    case BARREL_GOLD_DOUBLE: GrantBarrel(HomeContainerType::GOLD_DOUBLE); break;
    // Only the kit itself is marked as purchased; PUMP_SILVER and BARREL_SILVER are not, although
    // their contents are granted.
    case SILVER_KIT: GrantPump(ConstructorType::SILVER); GrantBarrel(HomeContainerType::SILVER); break;
    case NO_ADS: SetPurchased(NO_ADS, true); break;
    case START_KIT: GrantKit(type, NO_ADS); break;
    case PRO_KIT: GrantKit(type, START_KIT); break;
    case VIP: case GUSHMORE_NEW_PLAYER_OFFER: GrantKit(type, PRO_KIT); break;
    // Both the offer and VIP are marked before the contents of VIP are granted, so listeners
    // already see the two of them.
    case GUSHMORE_VIP_OFFER: SetPurchased(type, true); GrantKit(VIP, VIP); break;
    // Unlike a kit, a gift pack is marked only after VIP and everything in it has been granted.
    case GUSHMORE_BIG_GIFT_PACK: case GUSHMORE_MEDIUM_GIFT_PACK: case GUSHMORE_SMALL_GIFT_PACK:
      ApplyPurchase(VIP); break;
    // Nothing is handed out here; the purchase mark set below is the whole effect.
    case BATTLE_PASS_BIG_OIL_EVENT_VIP_REWARDS: break;
    case BIG_OIL_EVENT_SMALL_PACK: EventPack{60, 24, 3}.Grant(); break;
    case BIG_OIL_EVENT_MEDIUM_PACK: EventPack{300, 72, 7}.Grant(); break;
    case BIG_OIL_EVENT_BIG_PACK: EventPack{1000, 168, 15}.Grant(); break;
    // Throws before anything is granted or marked, so a new purchase type needs its own case here.
    default: throw std::out_of_range("purchaseType");
  }
  // clang-format on
  SetPurchased(type, true);
}

}  // namespace Korvane::Gushmore
