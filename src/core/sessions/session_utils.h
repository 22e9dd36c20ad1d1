#pragma once

#include <cstdint>

#include "engine/base/clock.h"

namespace Korvane::Gushmore {

/// The saved count and times of the play sessions, and a few daily counters. Instants are UTC.
class SessionUtils final {
 public:
  static std::int64_t GetSessionsCount();
  static std::int64_t GetActiveGameDaysCount();
  /// Begins a session.
  static void AppendSessionsCount();
  static void SetPauseStartTime();
  static std::int64_t GetPauseDurationMinutes();
  /// The length of the last session.
  static std::int64_t GetSessionTimeMinutes();
  static std::int64_t GetDaysAfterInstallation();
  static void SetLongestSession();
  /// In minutes; a negative day means today.
  static std::int64_t GetLongestSession(std::int64_t daySinceInstalation);
  static void CheckTheFirstSessionEvent();
  static std::int64_t GetMinutesAfterTheFirstSession();

  static void SetFlyLastSession();
  static std::int64_t GetFlyLastSession();
  static void AppendAdsClicksInSevenDays();
  static void AppendAdsShown();
  static void SetSmallPackDiamondTaken();

  static void SetWheelTurned();
  static Ticks GetWheelTurnLastTime();
  static void AddWheelAdsWatched(std::int64_t count);

  static void SetSellOilActiveAds(std::int64_t count);
  static std::int64_t GetSellOilActiveAds();
  static void SetSellDiamondsActiveAds(std::int64_t count);
  static std::int64_t GetSellDiamondsActiveAds();

  static void SetDailyTickets();
  static Ticks GetDailyTicketsLastTime();
};

}  // namespace Korvane::Gushmore
