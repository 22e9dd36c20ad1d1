#pragma once

#include <cstdint>
#include <functional>

#include "events/battle_pass/battle_pass_utils.h"
#include "events/event_machine/sand_dunes_utils.h"
#include "events/event_machine/swipe_charging_machine_view.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/fountains/oil_fountain_utils.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {

/// The game in the dunes, during the event.
class DunesTest : public GameTest {
 protected:
  static constexpr LocationType kDunes = LocationType::EVENT_SAND_DUNES;
  static constexpr HolidayType kEvent = HolidayType::BIG_OIL_EVENT;
  /// The golden oil of a drop at level 0.
  static constexpr std::int64_t kDrop = 10;

  DunesTest() { options.now = DateTime{2030, 9, 15}.ToTicks(); }

  void PlayDunes(std::function<void()> prepare = nullptr) {
    Play("mid", "sand_dunes", std::move(prepare));
    Wait(0.1);
  }

  /// Spends the seconds at the bank, and comes back.
  void Leave(double seconds) {
    LoadScene("bank");
    Skip(seconds);
    LoadScene("sand_dunes");
    Frames(3);
  }

  void Charge(int taps) {
    for (int tap = 0; tap < taps; ++tap) Tap("charger");
  }

  /// Saves a small fountain with a running pump.
  static void InstallPump(int slot, Ticks left) {
    OilFountainUtils::SetActiveFountain(kDunes, slot, true);
    OilFountainUtils::SetActiveMiniPump(kDunes, slot, true);
    OilFountainUtils::SetActiveMiniPumpTicks(kDunes, slot, Clock::UtcTicks() + left);
  }

  static std::int64_t Gold() { return HolidayUtils::GetHolidayValueCount(kEvent); }
  static std::int64_t Progress() { return BattlePassUtils::GetBattlePassProgressValue(kEvent); }

  static double Earned(const std::function<void()>& work) {
    const std::int64_t before = Gold();
    work();
    return static_cast<double>(Gold() - before);
  }
};

}  // namespace Korvane::Gushmore
