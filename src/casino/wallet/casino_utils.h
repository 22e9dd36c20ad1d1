#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// The casino's silver tokens, the tickets that wait at the robot, and the last bet.
class CasinoUtils final {
 public:
  static double GetTokensAmount();
  /// Negative to take.
  static void AppendTokensAmount(double amount);

  /// Tickets that are granted but not yet collected into the wallet.
  static std::int64_t GetTicketsAmount();
  static void SetTicketsAmount(std::int64_t tickets);
  static void AppendTicketsAmount(std::int64_t tickets);
  /// Moves this many waiting tickets into the wallet, leaving any granted since they were counted.
  static void CollectTickets(std::int64_t tickets);
  /// On the casino's first start, records that nothing waits to be collected.
  static void InitializeTickets();

  /// Adds the day's tickets to those waiting, once a day; true when it did.
  static bool TryGrantDailyTickets();
  static bool IsDailyTicketsTaken();
  static void SetDailyTicketsTaken(bool isTicketsTaken);

  /// The first advert ticket needs no video.
  static bool IsFreeAdTicketTaken();
  static void SetFreeAdTicketTaken();

  static double GetLastBet();
  static void SetLastBet(double value);

  /// Empties the silver tokens.
  static void ClearState();
};

}  // namespace Korvane::Gushmore
