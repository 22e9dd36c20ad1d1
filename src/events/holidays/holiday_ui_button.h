#pragma once

#include "engine/widgets/button.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// The shining way into an event, with the time that the event has left.
class HolidayUIButton final : public Component {
 public:
  void Declare(Fields& fields) override;

  void Init(Action onClick, Ticks endTicks);
  void SetupShining();

 private:
  float _duration = 0.7F;
  float _delay = 1.5F;
  Ref<Button> _holidayButton;
  Ref<CountdownTimer> _timer;
};

}  // namespace Korvane::Gushmore
