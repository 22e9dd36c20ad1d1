/*
 * Times runs of drops for analytics: NoteDrop stamps the start, and the delayed report closes the
 * run and sends its length.
 */
#include "extraction/machine_views/pump_use_reporter.h"

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "engine/base/numbers.h"
#include "engine/schedule/scheduler.h"

namespace Korvane::Gushmore {
namespace {

constexpr double kWaitSeconds = 3;

}  // namespace

void PumpUseReporter::NoteDrop() {
  // Later drops of a run keep the first one's start time.
  if (!_run->started) *_run = {true, Clock::UtcTicks()};
}

void PumpUseReporter::ReportLater(MachineSwipeType style) const {
  // Captures the shared run rather than this object, so the data outlives the reporter until the
  // report is sent.
  const auto report = [run = _run, style] {
    run->started = false;
    const float seconds = static_cast<float>(Clock::UtcTicks() - run->start) / kTicksPerSecond;
    // The wait is not part of the run: a single drop is reported three seconds later as about 0.
    Context::Analytics().SendEvent(AmplitudeEventsKeys::pump_use,
                                   {{AmplitudeParameter::duration, RoundToEven(seconds - kWaitSeconds, 1)},
                                    {AmplitudeParameter::mechanic_type, style}});
  };
  Scheduler::AfterReal(kWaitSeconds, Action::Unowned(report));
}

}  // namespace Korvane::Gushmore
