/*
 * Keeps the bought count of each location upgrade in the saved data and derives from it what is
 * unlocked, what can be bought and at what price. The fixed rows come from
 * LocationUpgradesContainer and the list for each location from LocationsContainer, while counts
 * are read from the saved data on every query. Changes through AppendUpgrades are broadcast. The
 * lowest money price is stored apart from the counts, so SetMinUpgradePrice has to run again
 * before the stored value reflects a purchase.
 */
#include "extraction/upgrades/location_upgrade_utils.h"

#include <algorithm>
#include <stdexcept>

#include "core/boot/context.h"
#include "core/grants/game_balance_utils.h"
#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"
#include "core/wallet/saved_count.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "extraction/upgrades/price_growth.h"
#include "locations/table/locations_container.h"

namespace Korvane::Gushmore {
namespace {

using enum LocationUpgradeType;

constexpr const char* kMinPriceKey = "UpgradeUtils.LOCATION_UPGRADE_MIN_PRICE";

// The printed form of the type is part of the key, so a change to it would cut existing saves off
// from their counts.
std::string CountKey(LocationUpgradeType type) { return Concat("UpgradeUtils.UPGRADE_COUNTER_", type); }

// A count below 0 is a damaged row: it reads as nothing bought, so that neither a price nor an income, a barrel's
// rate or its volume falls below that of an empty place.
std::int64_t BoughtCount(std::int64_t stored) { return std::max<std::int64_t>(stored, 0); }

LocationUpgradeType FirstRequiredUpgrade(LocationType location) {
  // clang-format off
  switch (location) {
    case LocationType::DESERT: return DESERT_OILPUMP;
    case LocationType::SEA: return SEA_PLATFORM;
    case LocationType::WAR: return WAR_OILPUMP;
    case LocationType::MOON: return MOON_PUMP;
    case LocationType::ASTEROID: return ASTEROID_PUMP;
    case LocationType::UNDERWATER: return UNDERWATER_PUMP;
    case LocationType::SIBERIA: return SIBERIA_PUMP;
    case LocationType::MINE: return MINE_STORAGE;
    case LocationType::CAVE: return CAVE_PUMP;
    case LocationType::MARS: return MARS_PUMP;
    default: return NONE;
  }
  // clang-format on
}

// Rows without a passive bonus are left out, but a row with one is kept even at a count of 0.
LocationUpgradeCounts PassiveCounts(const std::vector<LocationUpgrade>& upgrades) {
  LocationUpgradeCounts counts;
  for (const LocationUpgrade& upgrade : upgrades) {
    if (upgrade.passiveExtractionBonus > 0) counts[upgrade.type] = LocationUpgradeUtils::GetUpgradesCount(upgrade);
  }
  return counts;
}

// Sends one message for each location that lists the type, and none if the upgrade has no passive
// bonus.
void AnnouncePassivePurchase(LocationUpgradeType type) {
  for (const Location& location : LocationsContainer::GetAll()) {
    if (std::ranges::count(location.upgrades, type) > 0 &&
        LocationUpgradesContainer::Get(type).passiveExtractionBonus > 0) {
      Messenger::Broadcast(MessengerKeys::PASSIVE_EXTRACTION_LOCATION,
                           Bundle().Set(MessengerKeys::CHANGED_ITEM, location.type));
    }
  }
}

}  // namespace

std::int64_t LocationUpgradeUtils::GetUpgradesCount(LocationUpgradeType type) {
  return SavedCount::Get(Context::DataHelper(), CountKey(type));
}

std::int64_t LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType type, std::int64_t count) {
  const std::int64_t updated = SavedCount::Append(Context::DataHelper(), CountKey(type), count);
  Messenger::Broadcast(MessengerKeys::LOCATION_UPGRADE_COUNT_CHANGED, Bundle()
                                                                          .Set(MessengerKeys::CHANGED_ITEM, type)
                                                                          .Set(MessengerKeys::UPDATED_VALUE, updated)
                                                                          .Set(MessengerKeys::CHANGE_VALUE, count));
  // The new count is already stored and announced here, so listeners can read it; a removal, with
  // its negative count, does not get this second message.
  if (count > 0) AnnouncePassivePurchase(type);
  return updated;
}

void LocationUpgradeUtils::SetUpgrades(LocationUpgradeType type, std::int64_t count) {
  Context::DataHelper().SetLong(CountKey(type), count);
}

// Looks one step back only: DESERT_ASSISTANT asks for DESERT_ARAB, not for the DESERT_OILPUMP that
// DESERT_ARAB itself depends on.
bool LocationUpgradeUtils::IsUnlocked(const LocationUpgrade& upgrade) {
  return upgrade.dependency == NONE || GetUpgradesCount(upgrade.dependency) > 0;
}

// Dependencies are not considered here; that is the part of IsUnlocked.
bool LocationUpgradeUtils::CanBuy(const LocationUpgrade& upgrade) {
  return upgrade.reusable || GetUpgradesCount(upgrade) <= 0;
}

double LocationUpgradeUtils::GetPrice(const LocationUpgrade& upgrade, std::int64_t count) {
  // Raising a negative count to 0 also keeps the index into the fixed prices in range.
  const std::int64_t bought = BoughtCount(count);
  const auto fixed = LocationUpgradesContainer::GetFirstBarrelPetrolUpgrades();
  // With the two fixed prices 5 and 450, a count of 0 gives 5 and a count of 1 gives 450; from 2
  // on the base price and growth apply.
  if (upgrade.type == BARREL_BARREL && bought < std::ssize(fixed))
    return TextUtils::Round(static_cast<double>(fixed[bought]));

  const auto basePrice = static_cast<double>(upgrade.basePrice.Value());
  switch (upgrade.priceType) {
    case PriceType::MONEY:
    case PriceType::DIAMONDS:
    case PriceType::DIAMONDS_RUBIN:
      return TextUtils::Round(PriceGrowth(bought) * basePrice);
    case PriceType::MONEY_BY_DIAMOND_PRICE:
      // For a base price of 38, a diamond price of 1'000 and a growth factor of 1, this is 38'000
      // money before rounding.
      return TextUtils::Round(GameBalanceUtils::GetDiamondPrice() * basePrice * PriceGrowth(bought));
    default:
      throw std::out_of_range(upgrade.ToString());
  }
}

LocationUpgradeCounts LocationUpgradeUtils::GetPassivePurchasesCount() {
  return PassiveCounts(LocationUpgradesContainer::GetAll());
}

LocationUpgradeCounts LocationUpgradeUtils::GetPassivePurchasesCount(LocationType locationType) {
  return PassiveCounts(LocationUpgradesContainer::Get(LocationsContainer::Get(locationType).upgrades));
}

// The map orders its entries by type, whereas GetPurchases keeps the order of the location's own
// list.
LocationUpgradeCounts LocationUpgradeUtils::GetPurchasesCount(const Location& location) {
  LocationUpgradeCounts counts;
  for (const LocationUpgradeType type : location.upgrades) {
    if (const std::int64_t count = GetUpgradesCount(type); count > 0) counts[type] = count;
  }
  return counts;
}

std::vector<LocationUpgradeType> LocationUpgradeUtils::GetPurchases(const Location& location) {
  std::vector<LocationUpgradeType> bought = location.upgrades;
  std::erase_if(bought, [](LocationUpgradeType type) { return GetUpgradesCount(type) <= 0; });
  return bought;
}

// Stores nothing despite its name. A result of 0 means that no row qualified, which is why 0 also
// serves as the starting value of the search.
double LocationUpgradeUtils::UpdateMinUpgradePrice() {
  double lowest = 0;
  for (const LocationUpgrade& upgrade : LocationUpgradesContainer::GetAll()) {
    // Ruby prices are in another currency, and a free row would pull the minimum down to 0. Rows
    // priced through the diamond price are passed over too, and locked upgrades are not filtered
    // out.
    if (upgrade.priceType != PriceType::MONEY || upgrade.basePrice.Value() == 0 || !CanBuy(upgrade)) continue;
    const double price = GetPrice(upgrade);
    if (lowest == 0 || price < lowest) lowest = price;
  }
  return lowest;
}

void LocationUpgradeUtils::SetMinUpgradePrice() {
  Context::DataHelper().SetDouble(kMinPriceKey, UpdateMinUpgradePrice());
}

double LocationUpgradeUtils::GetMinUpgradePrice() {
  // No price is below 0: a damaged cache reads as none, so that the money bonus never takes money.
  const double saved = Context::DataHelper().GetDouble(kMinPriceKey);
  // A stored 0, as when nothing qualified at the last SetMinUpgradePrice, is computed again on
  // every call.
  return saved > 0 ? saved : UpdateMinUpgradePrice();
}

LocationUpgradeType LocationUpgradeUtils::ConvertContainerTypeToUpgrade(ContainerType container) {
  // clang-format off
  switch (container) {
    case ContainerType::HOME: return BARREL_BARREL;
    case ContainerType::DESERT: return DESERT_BARREL;
    case ContainerType::SEA: return SEA_TANKER;
    case ContainerType::WAR: return WAR_BARREL;
    case ContainerType::MOON: return MOON_BARREL;
    case ContainerType::ASTEROID: return ASTEROID_BAREL;
    case ContainerType::UNDERWATER: return UNDERWATER_BARREL;
    case ContainerType::SIBERIA: return SIBERIA_BARREL;
    case ContainerType::CAVE: return CAVE_BARREL;
    case ContainerType::MARS: return MARS_BARREL;
    default: return NONE;
  }
  // clang-format on
}

// Adds one on each call, whatever the count is and whether or not the dependency is bought.
// Locations without an entry in FirstRequiredUpgrade get nothing.
void LocationUpgradeUtils::ApplyFirstRequiredLocationUpgrade(LocationType locationType) {
  if (const LocationUpgradeType first = FirstRequiredUpgrade(locationType); first != NONE) AppendUpgrades(first, 1);
}

void LocationUpgradeUtils::ClearState() {
  for (const Location& location : LocationsContainer::GetAll()) {
    for (const LocationUpgradeType type : location.upgrades) {
      // Adding the negated count brings it to 0 and still informs the listeners: a count of 3 is
      // changed by -3. The saturating subtraction covers the lowest 64-bit value, which has no
      // positive counterpart.
      if (type != BARREL_BARREL) AppendUpgrades(type, SaturatingSubtract(0, GetUpgradesCount(type)));
    }
  }
}

}  // namespace Korvane::Gushmore
