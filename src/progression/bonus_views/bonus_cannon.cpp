/*
 * Showers the oil counter with drops and pays oil while the megapump's gauge has time. Launch and
 * Resume both go through Work, which plays an entrance if the cannon is away, waits a moment and
 * then starts Fire. The gauge must be counting by then, because Fire ends as soon as no whole
 * second is left.
 */
#include "progression/bonus_views/bonus_cannon.h"

#include <cmath>
#include <utility>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "extraction/drops/drop_item.h"
#include "extraction/machines/machine_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kEntranceSeconds = 1;
constexpr float kResumeSeconds = 0.05F;
constexpr float kSecondsPerVolley = 0.15F;
constexpr int kDropsPerVolley = 2;
constexpr float kScatter = 0.3F;

}  // namespace

GUSHMORE_COMPONENT(BonusCannon);

void BonusCannon::Declare(Fields& fields) {
  fields("animator", _animator)("dropPosition", _dropPosition)("drops", _drops);
}

void BonusCannon::Awake() { _dropItemsPool.emplace(_drops->Get(), _dropPosition); }

void BonusCannon::Launch(const Ref<BonusGauge>& gauge) { Work(gauge, "IsMegapumpExist", kEntranceSeconds); }
void BonusCannon::Resume(const Ref<BonusGauge>& gauge) { Work(gauge, "IsMegapumpDefault", kResumeSeconds); }

void BonusCannon::Work(const Ref<BonusGauge>& gauge, const char* entrance, float delay) {
  if (!std::exchange(_present, true)) _animator->Play(entrance);
  // A start that is already pending is kept, so a Resume during the entrance neither shortens nor
  // repeats the wait.
  if (_aiming.IsRunning()) return;
  _aiming = Invoke(delay, [this, gauge] {
    _firing.Stop();
    _firing = StartRoutine(Fire(gauge));
  });
}

void BonusCannon::Stop() {
  // Without this a cannon stopped during its entrance would still open fire.
  _aiming.Stop();
  _firing.Stop();
  if (std::exchange(_present, false)) _animator->Play("IsMegapumpEnd");
}

Routine BonusCannon::Fire(Ref<BonusGauge> gauge) {
  const Ref<Object> oilTarget = Scenes::FindTagged("oilIcon");
  while (gauge->HasWholeSeconds()) {
    for (int drop = 0; drop < kDropsPerVolley; ++drop) FireDrop(oilTarget);
    // Paid once a volley, not once a drop, and in whole units: an extraction of 12.7 adds 12.
    Context::Wallet().AppendCounterValue(CounterType::OIL, std::trunc(MachineUtils::GetMachineExtraction()));
    co_await Seconds(kSecondsPerVolley);
  }
}

void BonusCannon::FireDrop(const Ref<Object>& target) {
  const Vec2 offset{Random::Range(0.0F, kScatter), Random::Range(-kScatter, kScatter)};
  _dropItemsPool->Take().CustomMegapumpDrop(_dropPosition->Position() + offset, target);
}

}  // namespace Korvane::Gushmore
