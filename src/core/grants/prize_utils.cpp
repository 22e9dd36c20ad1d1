/*
 * Credits a prize by its type: currencies go to the wallet, tools, tokens and chests to their own
 * features, and timed bonuses are started on the spot. A bonus sets its times first and is then
 * activated, which records its start and hands it to the home screen's controller if there is one.
 * A separate lookup names the counter that the prize's icons fly to.
 */
#include "core/grants/prize_utils.h"

#include "casino/chests/chest_utils.h"
#include "casino/wallet/casino_utils.h"
#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/scenes.h"
#include "locations/contracts/contract_controller.h"
#include "locations/mine/mine_utils.h"
#include "progression/bonus_views/bonus_controller.h"
#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {
namespace {

// An instant as a span since the year 1: days, then the time of day with its ticks when there are any.
std::string AsTimeSpan(Ticks ticks) {
  // One day, 2 hours, 3 minutes and 4 seconds give "1.02:03:04"; 5 ticks more give
  // "1.02:03:04.0000005". Each remainder drops the larger units before the division.
  const Ticks withinSecond = ticks % kTicksPerSecond;
  std::string text = Format("{0}.{1:00}:{2:00}:{3:00}", ticks / kTicksPerDay, ticks % kTicksPerDay / kTicksPerHour,
                            ticks % kTicksPerHour / kTicksPerMinute, ticks % kTicksPerMinute / kTicksPerSecond);
  return withinSecond == 0 ? text : Concat(text, ".", ToText(withinSecond, "0000000"));
}

void StartMultiplier(Bonuses multiplier, std::int64_t seconds) {
  BonusesUtils::SetCurrentMultiplier(multiplier);
  BonusesUtils::StartMultiplier(multiplier, seconds);
}

void Activate(Bonuses bonus) {
  // X2 is the one bonus that gets no active flag here.
  if (bonus != Bonuses::X2) BonusesUtils::SetPlayerPrefsBonusActive(bonus, true);
  BonusesUtils::RecordStart(bonus);
  // At home the countdowns would otherwise never learn of it.
  if (const auto home = Scenes::Find<BonusController>()) home->TakeOver(bonus);
}

void ApplyBonus(PrizeType type, std::int64_t minutes) {
  // The amount of a bonus prize is in minutes: 5 becomes 300 seconds. A huge amount stops at the
  // limit instead of overflowing.
  const std::int64_t seconds = SaturatingMultiply(minutes, 60);
  if (type == PrizeType::BONUS_MEGA_PUMP) {
    // A mega pump is two things with the same length: the X3 multiplier and the MEGAPUMP
    // countdown. Changing one time without the other would let them end apart.
    StartMultiplier(Bonuses::X3, seconds);
    BonusesUtils::SetTimeLeft(Bonuses::MEGAPUMP, seconds);
    Activate(Bonuses::MEGAPUMP);
  } else if (type == PrizeType::BONUS_SPEED_UP) {
    // BONUS_SPEED_UP is the prize that starts the AUTO bonus; BONUS_AUTO itself is not handled in
    // this code and credits nothing.
    BonusesUtils::SetTimeLeft(Bonuses::AUTO, seconds);
    BonusesUtils::SetAuto(true);
    Activate(Bonuses::AUTO);
  } else if (type == PrizeType::BONUS_DRONE) {
    StartMultiplier(Bonuses::DRONE, seconds);
    Activate(Bonuses::DRONE);
  } else if (type == PrizeType::BONUS_X2) {
    // X2 runs for its own configured duration, so the minutes of the prize have no effect on it.
    StartMultiplier(Bonuses::X2, BonusesUtils::GetBonusDuration(Bonuses::X2));
    Activate(Bonuses::X2);
    Log::Info("BONUS START AT {0}", AsTimeSpan(Context::DataHelper().GetLong(Concat(Bonuses::X2, "Start"))));
  }
}

}  // namespace

void PrizeUtils::ApplyPrize(PrizeType type, std::int64_t amount, std::string_view channel) {
  // Wallet currencies share this path and carry the caller's channel. The other prizes are
  // credited without it.
  const auto credit = [amount, channel](CounterType currency) {
    Context::Wallet().AppendCounterValue(currency, static_cast<double>(amount), 0, channel);
  };
  // clang-format off
  switch (type) {
    case PrizeType::Money: credit(CounterType::MONEY); break;
    case PrizeType::Oil: credit(CounterType::OIL); break;
    case PrizeType::Diamond: credit(CounterType::DIAMONDS); break;
    case PrizeType::Ruby: credit(CounterType::RUBIES); break;
    case PrizeType::Microcircuit: credit(CounterType::LABORATORY_VALUES); break;
    case PrizeType::Stock: credit(CounterType::DETAILS); break;
    case PrizeType::Ticket: credit(CounterType::CASINO_TICKETS); break;
    case PrizeType::SilverTokens: CasinoUtils::AppendTokensAmount(static_cast<double>(amount)); break;
    case PrizeType::Picks: MineUtils::AppendPicksAmount(amount); break;
    case PrizeType::SmallDynamites: MineUtils::AppendSmallDynamitesAmount(amount); break;
    case PrizeType::BigDynamites: MineUtils::AppendBigDynamitesAmount(amount); break;
    // A case prize stands for one chest; the amount is not read for any of the case types.
    case PrizeType::CaseBronze: ChestUtils::AddChests(ChestType::BRONZE, 1); break;
    case PrizeType::CaseSilver: ChestUtils::AddChests(ChestType::SILVER, 1); break;
    case PrizeType::CaseGold: ChestUtils::AddChests(ChestType::GOLD, 1); break;
    case PrizeType::CaseBrilliant:
    case PrizeType::Case: ChestUtils::AddChests(ChestType::DIAMOND, 1); break;
    case PrizeType::BONUS_MEGA_PUMP:
    case PrizeType::BONUS_SPEED_UP:
    case PrizeType::BONUS_DRONE:
    case PrizeType::BONUS_X2: ApplyBonus(type, amount); break;
    // The amount is handed to the contract as it is, not added to a counter.
    case PrizeType::CONTRACT_EXCHANGE: ContractController::Sign(amount); break;
    default: break;
  }
  // clang-format on
}

// Several types share a target, such as diamonds and rubies. A type that is not listed gets "map",
// so the result is never empty.
std::string PrizeUtils::GetTagByPrizeType(PrizeType type) {
  // clang-format off
  switch (type) {
    case PrizeType::Money: return "money";
    case PrizeType::Oil: return "oil";
    case PrizeType::Diamond:
    case PrizeType::Ruby: return "DiamondRubiesTarget";
    case PrizeType::SilverTokens: return "SilverTokens";
    case PrizeType::Picks: return "pickTarget";
    case PrizeType::SmallDynamites: return "tntTarget";
    case PrizeType::BigDynamites:
    case PrizeType::Case: return "chestTarget";
    case PrizeType::ConstructorPart: return "tntBigTarget";
    case PrizeType::Microcircuit: return "labCurTarget";
    case PrizeType::Stock: return "stocks";
    case PrizeType::Ticket: return "Tickets";
    default: return "map";
  }
  // clang-format on
}

}  // namespace Korvane::Gushmore
