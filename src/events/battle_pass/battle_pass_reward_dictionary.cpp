/*
 * Holds the fixed table of what the rows of the pass give on their two tracks. Small lambdas turn
 * a kind, a prize and an amount into a cell, and two cells are joined into a row that is either
 * basic or improved. Building the table grants nothing: the callbacks are only stored in it, and
 * they run when a reward is applied.
 */
#include "events/battle_pass/battle_pass_reward_dictionary.h"

#include <utility>

#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"

namespace Korvane::Gushmore {
namespace {

/// A cell before it is given its track.
struct Cell {
  BattlePassRewardType kind;
  std::vector<BattlePassReward> rewards;
};

// The cells come by value, so their reward lists can be moved into the row. A shared cell such as
// `diamondChest` is copied at the call and stays whole for the next row.
BattlePassRewardSetup Basic(int level, Cell free, Cell vip) {
  return {level,
          BattlePassHorizontalRewardsType::BASIC,
          {BattlePassItemRewardType::REGULAR, free.kind, std::move(free.rewards)},
          {BattlePassItemRewardType::VIP, vip.kind, std::move(vip.rewards)}};
}

/// Each track raises the upgrade by itself.
BattlePassRewardSetup Improved(int level, Cell free, Cell vip, LocationUpgradeType upgrade) {
  // With no prize type set, applying this reward only runs the callback. The lambda copies
  // `upgrade` because it is kept in the table long after this call has returned.
  const BattlePassReward raise{.onApplyAwards = [upgrade] { LocationUpgradeUtils::AppendUpgrades(upgrade, 1); }};
  // Goes to the end of the list, since the cell's label takes its amount from the first reward.
  // Put in front, it would make the 5 diamonds of row 10 show as 0.
  free.rewards.push_back(raise);
  vip.rewards.push_back(raise);
  BattlePassRewardSetup row = Basic(level, std::move(free), std::move(vip));
  row.rewardsType = BattlePassHorizontalRewardsType::IMPROVED;
  return row;
}

// Has the plain `void()` form of `onApplyAwards`, so the table can name it without a lambda.
void GrantEventPump() { MachineUtils::SetMachineOwned(MachineType::BIG_OIL_EVENT, true); }

void GrantEventBarrel() { HomeContainerUtils::SetHomeContainerOwned(HomeContainerType::BIG_OIL_EVENT, true); }

// The rows must stand in level order, 1 to 21. A change in their number has to go along with
// `kLevelCount` and the thresholds.
std::vector<BattlePassRewardSetup> BuildRows() {
  using enum BattlePassRewardType;
  using enum PrizeType;
  using Upgrade = LocationUpgradeType;
  const auto cell = [](BattlePassRewardType kind, PrizeType prize, double amount) {
    return Cell{kind, {{prize, amount}}};
  };
  const auto money = [&](double amount) { return cell(REWARD_MONEY, Money, amount); };
  const auto diamonds = [&](double amount) { return cell(REWARD_DIAMONDS, Diamond, amount); };
  const auto chips = [&](double amount) { return cell(REWARD_MICROCIRCUIT, Microcircuit, amount); };
  const auto contract = [&](double rate) { return cell(REWARD_CONTRACT_EXCHANGE, CONTRACT_EXCHANGE, rate); };
  const Cell diamondChest = cell(REWARD_CASE_DIAMOND, CaseBrilliant, 1);
  // The label shows the first amount only, and 10 holds for all three bonuses.
  const Cell allBonuses{REWARD_ALL_BONUSES, {{BONUS_MEGA_PUMP, 10}, {BONUS_SPEED_UP, 10}, {BONUS_DRONE, 10}}};
  // The amounts differ here, but this kind is labelled with a fixed text, so none of them is
  // shown.
  const Cell mineTools{REWARD_MINE_EQUIPMENT, {{Picks, 50}, {SmallDynamites, 20}, {BigDynamites, 10}}};
  // The prize is skipped and only the function runs. The entry is still needed for its amount, as
  // the view reads the first reward of a cell.
  const Cell pump{REWARD_EVENT_PUMP, {{NONE, 0, GrantEventPump}}};
  const Cell barrel{REWARD_EVENT_CONTAINER, {{NONE, 0, GrantEventBarrel}}};
  // clang-format off
  return {
      Basic(1,     cell(REWARD_OIL, Oil, 1'000),                     money(500)),
      Improved(2,  cell(REWARD_CASE_BRONZE, CaseBronze, 1),          diamondChest, Upgrade::SAND_DUNES_UPGRADE_1),
      Basic(3,     money(5'000),                                     diamonds(5)),
      Basic(4,     cell(REWARD_BONUS_MEGA_PUMP, BONUS_MEGA_PUMP, 5), allBonuses),
      Improved(5,  chips(100),                                       chips(200),   Upgrade::SAND_DUNES_UPGRADE_2),
      Basic(6,     cell(REWARD_CASINO_TOKENS, SilverTokens, 10),     cell(REWARD_CASINO_TICKETS, Ticket, 10)),
      Basic(7,     cell(REWARD_CASE_SILVER, CaseSilver, 1),          diamondChest),
      Basic(8,     cell(REWARD_BONUS_X2, BONUS_X2, 20),              contract(75)),
      Basic(9,     money(10'000),                                    money(1'000'000)),
      Improved(10, diamonds(5),                                      diamonds(50), Upgrade::SAND_DUNES_UPGRADE_3),
      Basic(11,    cell(REWARD_CASE_GOLD, CaseGold, 1),              diamondChest),
      Basic(12,    cell(REWARD_BONUS_SPEED_UP, BONUS_SPEED_UP, 5),   allBonuses),
      Basic(13,    cell(REWARD_CASINO_TOKENS, SilverTokens, 50),     cell(REWARD_CASINO_TICKETS, Ticket, 20)),
      Basic(14,    cell(REWARD_OIL, Oil, 50'000),                    money(5'000'000)),
      Improved(15, contract(60),                                     contract(75), Upgrade::SAND_DUNES_UPGRADE_4),
      Basic(16,    cell(REWARD_CASE_GOLD, CaseGold, 1),              diamondChest),
      Basic(17,    cell(REWARD_BONUS_X2, BONUS_X2, 20),              pump),
      Basic(18,    cell(REWARD_PICKS, Picks, 10),                    mineTools),
      Basic(19,    money(1'000'000),                                 money(100'000'000)),
      Basic(20,    diamonds(10),                                     diamonds(100)),
      Improved(21, barrel,                                           barrel,       Upgrade::SAND_DUNES_UPGRADE_5),
  };
  // clang-format on
}

}  // namespace

const std::vector<BattlePassRewardSetup>& BattlePassRewardDictionary::GetBattlePassRewards() {
  // Built on the first call and kept until the program ends, so references to its rows stay valid
  // between calls.
  static const std::vector<BattlePassRewardSetup> rows = BuildRows();
  return rows;
}

}  // namespace Korvane::Gushmore
