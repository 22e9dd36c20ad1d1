/*
 * Shows a holiday's banner when its scene object starts, and destroys that object when the holiday
 * is off or the timer runs out. The time of the last showing is saved under a key for each
 * holiday, so the pause outlasts a restart.
 */
#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "events/holidays/holiday_countdown.h"
#include "events/holidays/holiday_utils.h"
#include "locations/table/location_utils.h"

namespace Korvane::Gushmore {

/// Announces a running holiday, at most once in eight hours.
class HolidayBanner final : public Component {
 public:
  static constexpr const char* SHOWN_PREF = "BANNER_SHOWN_PREF_";
  static constexpr const char* SHOWN_TIME_PREF = "BANNER_SHOWN_TIME_PREF_";

  void Declare(Fields& fields) override {
    fields("holiday", _holidayType)("banner", _banner)("okButton", _okButton)("timer", _timer)("days", _days);
  }

  void ShowBanner() { _banner->SetActive(true); }

 private:
  static constexpr Ticks kPause = 8 * kTicksPerHour;

  void Start() override {
    if (!HolidayUtils::IsHolidayActive(_holidayType)) return Self().Destroy();
    if (LocationUtils::IsOpened(LocationType::DESERT)) ShowIfDue();
    _okButton->OnClick.Add(this, [this] { _banner->SetActive(false); });
    if (!_timer) return;
    // Only dated holidays get past the check at the top of Start, which matters because
    // DaysLeftText throws for the others.
    _days->SetText(DaysLeftText(_holidayType));
    _timer->OnCountdownFinish.Add(this, [this] { Self().Destroy(); });
    CountDownToMidnight(*_timer);
  }

  void ShowIfDue() {
    AbstractDataHelper& save = Context::DataHelper();
    const std::string shownKey = Concat(SHOWN_PREF, _holidayType);
    const std::string timeKey = Concat(SHOWN_TIME_PREF, _holidayType);
    // After a showing at 10:00, a start at 17:59 leaves the banner hidden and one at 18:00 shows
    // it, since 18:00 less eight hours is no longer before 10:00.
    if (save.GetLong(shownKey) != 0 && Clock::UtcTicks() - kPause < save.GetLong(timeKey)) return;
    ShowBanner();
    save.SetLong(shownKey, 1);
    save.SetLong(timeKey, Clock::UtcTicks());
  }

  HolidayType _holidayType = HolidayType::NONE;
  Ref<Object> _banner;
  Ref<Button> _okButton;
  Ref<CountdownTimer> _timer;
  Ref<Text> _days;
};

GUSHMORE_COMPONENT(HolidayBanner);

}  // namespace Korvane::Gushmore
