/*
 * Keeps the casino's balances in two places: tokens and collected tickets are wallet counters,
 * while waiting tickets, flags and the last bet are saved under string keys. Daily tickets are
 * first added to the waiting count, and CollectTickets later moves them into the wallet.
 */
#include "casino/wallet/casino_utils.h"

#include <algorithm>

#include "core/boot/context.h"
#include "core/sessions/session_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/clock.h"
#include "engine/base/numbers.h"

namespace Korvane::Gushmore {
namespace {

// Saved values are found by these strings, so renaming one leaves the old value unread.
constexpr const char* kTicketsKey = "PlayerState.CASINO_TICKETS_AMOUNT";
constexpr const char* kDailyTakenKey = "PlayerState.CASINO_DAILY_TICKETS_TAKEN";
constexpr const char* kLastBetKey = "PlayerState.LAST_SILVER_BET_COUNT";
constexpr const char* kFreeAdTicketKey = "IS_FIRST_TICKETS_FROM_ADS";
constexpr std::int64_t kDailyTickets = 5;

bool WereDailyTicketsGrantedToday() {
  const Ticks lastGrant = SessionUtils::GetDailyTicketsLastTime();
  // Never granted reads as instant 0, which is a first of January too.
  if (lastGrant == 0) return false;
  const DateTime last = DateTime::FromTicks(lastGrant);
  const DateTime now = Clock::UtcNow();
  return last.day == now.day && last.month == now.month;
}

}  // namespace

double CasinoUtils::GetTokensAmount() { return Context::Wallet().GetCounterValue(CounterType::CASINO_TOKENS); }

void CasinoUtils::AppendTokensAmount(double amount) {
  Context::Wallet().AppendCounterValue(CounterType::CASINO_TOKENS, amount);
}

std::int64_t CasinoUtils::GetTicketsAmount() {
  // A negative saved count reads as 0, which also keeps the bounds of the clamp in CollectTickets
  // in order.
  return std::max<std::int64_t>(Context::DataHelper().GetLong(kTicketsKey), 0);
}

void CasinoUtils::SetTicketsAmount(std::int64_t tickets) { Context::DataHelper().SetLong(kTicketsKey, tickets); }

void CasinoUtils::AppendTicketsAmount(std::int64_t tickets) {
  // Saturates at the integer limits instead of overflowing. CollectTickets passes a negative
  // amount to take tickets away.
  SetTicketsAmount(SaturatingAdd(GetTicketsAmount(), tickets));
}

void CasinoUtils::CollectTickets(std::int64_t tickets) {
  // Asking for 5 when 8 wait moves 5 and leaves 3; asking for 10 when 3 wait moves only 3. The
  // wallet gains exactly what is taken from the waiting count.
  const std::int64_t collected = std::clamp<std::int64_t>(tickets, 0, GetTicketsAmount());
  AppendTicketsAmount(-collected);
  Context::Wallet().AppendCounterValue(CounterType::CASINO_TICKETS, static_cast<double>(collected));
}

void CasinoUtils::InitializeTickets() {
  // Tests for the key, not its value, because a count of 0 is also normal after collecting.
  if (Context::DataHelper().HasKey(kTicketsKey)) return;
  SetTicketsAmount(0);
  SetDailyTicketsTaken(true);
}

bool CasinoUtils::TryGrantDailyTickets() {
  if (WereDailyTicketsGrantedToday()) return false;
  // Recording the grant makes a second call on the same day return false. The taken flag is then
  // cleared because new tickets are waiting.
  SessionUtils::SetDailyTickets();
  AppendTicketsAmount(kDailyTickets);
  SetDailyTicketsTaken(false);
  return true;
}

bool CasinoUtils::IsDailyTicketsTaken() { return Context::DataHelper().GetLong(kDailyTakenKey) != 0; }

void CasinoUtils::SetDailyTicketsTaken(bool isTicketsTaken) {
  Context::DataHelper().SetLong(kDailyTakenKey, isTicketsTaken ? 1 : 0);
}

bool CasinoUtils::IsFreeAdTicketTaken() { return Context::DataHelper().GetLong(kFreeAdTicketKey) != 0; }

void CasinoUtils::SetFreeAdTicketTaken() { Context::DataHelper().SetLong(kFreeAdTicketKey, 1); }

double CasinoUtils::GetLastBet() { return Context::DataHelper().GetDouble(kLastBetKey); }

void CasinoUtils::SetLastBet(double value) { Context::DataHelper().SetDouble(kLastBetKey, value); }

// Tickets, flags and the last bet stay as they are.
void CasinoUtils::ClearState() { AppendTokensAmount(-GetTokensAmount()); }

}  // namespace Korvane::Gushmore
