/*
 * Reads the player's balances into one map keyed by prize type, so that the holdings before and
 * after a grant can be compared entry by entry.
 */
#pragma once

#include <cstdint>
#include <map>

#include "casino/wallet/casino_utils.h"
#include "core/boot/context.h"
#include "core/grants/prize_type.h"
#include "core/wallet/counter_manager.h"
#include "locations/mine/mine_utils.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/constructor/constructor_view_setup.h"

namespace Korvane::Gushmore {

using Holdings = std::map<PrizeType, double>;

/// What the player has of everything that a chest or the wheel can give.
inline Holdings CurrentHoldings() {
  const auto wallet = [](CounterType currency) { return Context::Wallet().GetCounterValue(currency); };
  int parts = 0;
  const ConstructorViewSetup& constructors = ConstructorViewSetup::Shipped();
  // Adds up the parts of every constructor in the shipped setup, so a part for any one of them
  // raises the same single entry.
  for (int index = 0; index < constructors.GetSize(); ++index) {
    parts += ConstructorUtils::GetOwnedPartsCount(constructors.Get(index).type);
  }
  // Some prizes are kept under a counter of another name: `Microcircuit` is read from
  // `LABORATORY_VALUES` and `Stock` from `DETAILS`. Tokens, picks and dynamites are asked of their
  // own utilities instead of the wallet.
  return {{PrizeType::Money, wallet(CounterType::MONEY)},
          {PrizeType::Oil, wallet(CounterType::OIL)},
          {PrizeType::Ruby, wallet(CounterType::RUBIES)},
          {PrizeType::Microcircuit, wallet(CounterType::LABORATORY_VALUES)},
          {PrizeType::Stock, wallet(CounterType::DETAILS)},
          {PrizeType::Ticket, wallet(CounterType::CASINO_TICKETS)},
          {PrizeType::SilverTokens, CasinoUtils::GetTokensAmount()},
          {PrizeType::Picks, MineUtils::GetPicksAmount()},
          {PrizeType::SmallDynamites, MineUtils::GetSmallDynamitesAmount()},
          {PrizeType::BigDynamites, MineUtils::GetBigDynamitesAmount()},
          {PrizeType::ConstructorPart, parts}};
}

}  // namespace Korvane::Gushmore
