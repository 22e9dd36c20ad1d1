/*
 * Creates the big oil event's button from a template when the recorded holiday states allow it,
 * and sends the player to the dunes on a click.
 */
#include "core/boot/context.h"
#include "core/remote_config/remote_config.h"
#include "engine/content/template.h"
#include "events/holidays/holiday_ui_button.h"
#include "events/holidays/holiday_utils.h"
#include "locations/scene/travel.h"

namespace Korvane::Gushmore {

/// Puts the big oil event's button on its own object, once the event is known to be on.
class HolidayButtonsManager final : public Component {
 public:
  void Declare(Fields& fields) override { fields("bigOilEventButton", _bigOilEventButton); }

  void TryCreate() {
    for (const HolidayState& state : HolidayUtils::GetRecordedStates()) {
      if (!state.GetState()) return;
      // TryCreate runs at the start and again after each fetch, so an existing button has to stop
      // a second one from being made.
      if (state.GetType() != HolidayType::BIG_OIL_EVENT || _button) continue;
      _button = _bigOilEventButton.Instantiate<HolidayUIButton>(this);
      InitBigOilEventButton(*_button);
    }
  }

 private:
  void Start() override {
    // The configuration may have arrived before this object started, so the states are tried at
    // once and not just on the next fetch.
    TryCreate();
    if (const auto config = Context::Find<RemoteConfig>()) config->Fetched.Add(this, &HolidayButtonsManager::TryCreate);
  }

  void InitBigOilEventButton(HolidayUIButton& button) {
    button.Init({this, [] { TravelTo(LocationType::EVENT_SAND_DUNES); }},
                HolidayUtils::GetHoliday(HolidayType::BIG_OIL_EVENT)->GetFinish());
  }

  Template _bigOilEventButton;
  Ref<HolidayUIButton> _button;
};

GUSHMORE_COMPONENT(HolidayButtonsManager);

}  // namespace Korvane::Gushmore
