/*
 * Holds the table of kits that SwitcherPacks leafs through and VipPacksDialog copies onto its
 * card.
 */
#pragma once

#include <array>

#include "core/premium/prem_purchase_type.h"

namespace Korvane::Gushmore {

/// The fixed description of a kit on the card that compares them.
struct PackInfo {
  // The text on the switcher's slide; the card shows `title` instead.
  const char* key;
  PremPurchaseType kit;
  const char* title;
  // Only text for the card. A purchase goes by `kit`, so changing this changes no price.
  const char* cost;
  const char* info;
};

// The order is the order of leafing, and a row's index also picks its indicator in SwitcherPacks.
// A new row therefore needs an indicator at the same index, or `at` throws there.
inline constexpr std::array kPacks{
    PackInfo{"Start Kit", PremPurchaseType::START_KIT, "Start Pack", "0.99$",
             "Disable banner\nDisable interstitial\nRental equipment\nPassive income x2\nContainers x2\n"
             "Contracts without video\nCollect without video"},
    PackInfo{"Pro Kit", PremPurchaseType::PRO_KIT, "Pro Pack", "5.99$",
             "Start kit\nAdditional reward for tasks\nAdditional reward for level\n"
             "Course in the bank only blue or green\nRental Exclusive Equipment for 10 min daily"},
    PackInfo{"VIP", PremPurchaseType::VIP, "VIP", "14.99$",
             "Start kit\nPro kit\nTime of bonuses increased from 10 to 20 min \n+1 slot for chests\n"
             "Rental Exclusive Equipment for 20 min daily"},
};

}  // namespace Korvane::Gushmore
