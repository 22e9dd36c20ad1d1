/*
 * Turns a grade and a barrel volume into prizes by comparing drawn percentages with cumulative
 * limits. `RollChestPrizes` picks the odds and sets up a `Roller`, whose grade methods append to
 * the shared `prizes`; each richer grade builds on the three bronze cells. Percentages come from
 * the caller's `rollPercent` but amounts from `Random::Range`, so a scripted `rollPercent` settles
 * the types and not the amounts.
 */
#include "casino/chests/chest_rolls.h"

#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {
namespace {

using enum PrizeType;

constexpr std::int64_t kVolumeWithoutBarrel = 200;

/// The percentages of the three cells that every chest begins with.
struct Odds {
  int bigDynamite;
  int smallDynamite;
  int oil;
  int constructorPart;
};

/// Fills one chest, cell after cell.
struct Roller {
  void SetBronzePrizes(Odds odds) {
    const int tool = rollPercent();
    const int wealth = rollPercent();
    const int workshop = rollPercent();
    prizes.push_back({Tool(tool, odds)});
    prizes.push_back(wealth <= odds.oil ? Barrelful(Oil) : PocketMoney());
    prizes.push_back(workshop <= odds.constructorPart ? RolledPrize{ConstructorPart}
                                                      : RolledPrize{Microcircuit, Random::Range(10, 250)});
  }

  void SetSilverPrizes() {
    // Drawn before the bronze rolls although its cell is appended after them, so a scripted
    // `rollPercent` must give the fourth cell's value first.
    const int roll = rollPercent();
    SetBronzePrizes({15, 35, 50, 25});
    prizes.push_back({SilverExtra(roll)});
  }

  void SetGoldPrizes(Odds odds, ChestType grade) {
    const int extra = rollPercent();
    const int last = rollPercent();
    const bool isGold = grade == ChestType::GOLD;
    SetBronzePrizes(odds);
    prizes.push_back({isGold ? GoldExtra(extra) : DiamondExtra(extra)});
    prizes.push_back(LastCell(last, isGold ? Oil : Money));
  }

  static PrizeType Tool(int roll, Odds odds) {
    // With odds of 10 and 30, a roll of 10 gives `BigDynamites`, 11 to 40 `SmallDynamites`, and 41
    // or more `Picks`.
    if (roll <= odds.bigDynamite) return BigDynamites;
    return roll <= odds.bigDynamite + odds.smallDynamite ? SmallDynamites : Picks;
  }

  static PrizeType SilverExtra(int roll) {
    if (roll <= 15) return Ticket;
    return roll <= 50 ? SilverTokens : Ruby;
  }

  static PrizeType GoldExtra(int roll) {
    if (roll <= 30) return SilverTokens;
    return roll <= 60 ? Ticket : Ruby;
  }

  static PrizeType DiamondExtra(int roll) {
    if (roll <= 15) return SilverTokens;
    if (roll <= 40) return Stock;
    return roll <= 70 ? Ruby : Ticket;
  }

  RolledPrize LastCell(int roll, PrizeType currency) const {
    if (roll <= 12) return {BigDynamites};
    if (roll <= 27) return {Ruby};
    if (roll <= 45) return {SmallDynamites};
    if (roll <= 70) return {ConstructorPart};
    return Barrelful(currency);
  }

  RolledPrize Barrelful(PrizeType currency) const { return {currency, Saturate(Random::Range(volume, 2 * volume))}; }

  RolledPrize PocketMoney() const {
    // At a volume of 200 this draws 100 to 200, and the money comes to between 70 and 240.
    const float oil = Random::Range(volume * 0.5F, volume);
    return {Money, Saturate(oil * Random::Range(0.35F, 0.6F) * 2)};
  }

  // `RollChestPrizes` fills these fields by position, so their order matters.
  float volume;
  std::function<int()> rollPercent;
  std::vector<RolledPrize> prizes;
};

}  // namespace

std::vector<RolledPrize> RollChestPrizes(ChestType grade, std::int64_t homeVolume,
                                         const std::function<int()>& rollPercent) {
  // A home volume of 0 is rolled as 200, or oil and money would come out as 0.
  Roller roller{static_cast<float>(homeVolume < 1 ? homeVolume + kVolumeWithoutBarrel : homeVolume), rollPercent, {}};
  switch (grade) {
    case ChestType::BRONZE:
      roller.SetBronzePrizes({10, 30, 50, 20});
      break;
    case ChestType::SILVER:
      roller.SetSilverPrizes();
      break;
    case ChestType::GOLD:
      roller.SetGoldPrizes({20, 40, 50, 30}, grade);
      break;
    case ChestType::DIAMOND:
      roller.SetGoldPrizes({25, 45, 50, 40}, grade);
      // A second set of five, with odds of its own, brings the chest to ten cells.
      roller.SetGoldPrizes({35, 25, 50, 40}, grade);
      break;
    case ChestType::NONE:
      break;
  }
  return roller.prizes;
}

}  // namespace Korvane::Gushmore
