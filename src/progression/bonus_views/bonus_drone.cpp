/*
 * Pays oil in small portions while the drone's gauge has time. Launch and Resume differ in the
 * entrance alone; Work starts the pouring anew on each call, and Stop ends it and plays the exit
 * if the drone is there.
 */
#include "progression/bonus_views/bonus_drone.h"

#include <utility>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "extraction/machines/machine_utils.h"

namespace Korvane::Gushmore {
namespace {

/// On top of the drone's multiplier, which the pump's extraction already includes.
constexpr double kDroneFactor = 1.25;
constexpr float kSecondsPerPortion = 0.1F;

}  // namespace

GUSHMORE_COMPONENT(BonusDrone);

void BonusDrone::Launch(const Ref<BonusGauge>& gauge) { Work(gauge, "IsDroneExist"); }
void BonusDrone::Resume(const Ref<BonusGauge>& gauge) { Work(gauge, "IsDroneDefault"); }

void BonusDrone::Work(const Ref<BonusGauge>& gauge, const char* entrance) {
  if (!std::exchange(_present, true)) _animator->Play(entrance);
  _pouring.Stop();
  _pouring = StartRoutine(Pour(gauge));
}

void BonusDrone::Stop() {
  _pouring.Stop();
  if (std::exchange(_present, false)) _animator->Play("IsDroneEnd");
}

// Takes the gauge by value, as a reference could dangle once the routine is suspended.
Routine BonusDrone::Pour(Ref<BonusGauge> gauge) {
  // Fixed for the whole run: an extraction of 10 makes portions of 12.5, even if the multiplier
  // changes meanwhile.
  const double portion = MachineUtils::GetMachineExtraction() * kDroneFactor;
  while (gauge->HasWholeSeconds()) {
    Context::Wallet().AppendCounterValue(CounterType::OIL, portion);
    co_await Seconds(kSecondsPerPortion);
  }
}

}  // namespace Korvane::Gushmore
