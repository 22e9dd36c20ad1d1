#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// An instant (100 ns steps since the year 1) or a length of time in the same steps.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerSecond = 1'000 * kTicksPerMillisecond;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

/// An instant on the calendar.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// Instants outside the years 1 to 9999 are clamped.
  static DateTime FromTicks(Ticks ticks);
  Ticks ToTicks() const;
  /// 1 on the first of January.
  int DayOfYear() const;
  /// 0 on Sunday.
  int DayOfWeek() const;

  bool operator==(const DateTime&) const = default;
};

/// Where the device's time comes from.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual Ticks UtcTicks() const = 0;
  /// Local time less UTC.
  virtual Ticks UtcOffset() const = 0;
};

/// A clock that moves only when told to.
class ManualClock final : public ClockSource {
 public:
  Ticks UtcTicks() const override { return utc; }
  Ticks UtcOffset() const override { return offset; }

  Ticks utc = DateTime{2030, 6, 1, 12}.ToTicks();
  Ticks offset = 0;
};

/// The device clock. Play time is in `Time`.
class Clock {
 public:
  static Ticks UtcTicks();
  static Ticks LocalTicks();
  static DateTime UtcNow() { return DateTime::FromTicks(UtcTicks()); }
  static DateTime LocalNow() { return DateTime::FromTicks(LocalTicks()); }

  /// The source must outlive the game. Without one the clock stands still.
  static void SetSource(const ClockSource* source);
};

}  // namespace Korvane::Gushmore
