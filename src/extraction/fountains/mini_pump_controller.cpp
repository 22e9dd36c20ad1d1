/*
 * Runs a mini pump from its growth to the end of its time. `Init` has to come first, because it
 * sets the slot and the fountain and builds the drop pool that `Extract` takes from. `SetupPump`
 * serves a new, a restored and an extended pump alike: it replaces the running routine and starts
 * the countdown for the time left. `ResetPumpActivity` follows when the countdown finishes or when
 * the given end has already passed, and it frees the slot and tells the listeners.
 */
#include "extraction/fountains/mini_pump_controller.h"

#include <cmath>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "events/sand_dunes/golden_oil_utils.h"
#include "extraction/fountains/oil_fountain_utils.h"
#include "extraction/machines/machine_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

/// The taps that installed the pump must not run on into its offer.
constexpr float kOfferDelay = 3;
constexpr float kFadeSeconds = 0.3F;

}  // namespace

GUSHMORE_COMPONENT(MiniPumpController);

void MiniPumpController::Declare(Fields& fields) {
  fields("drops", _drops)("timer", _countdownTimer)("timerPanel", _timerPanel)("boostIcon", _boostIcon);
  fields("dropPos", _dropPos)("upgradeParticle", _upgradeParticle);
}

void MiniPumpController::Awake() {
  _countdownTimer->OnCountdownFinish.Add(this, &MiniPumpController::ResetPumpActivity);
  Messenger::AddListener(MessengerKeys::BigOilEventMachineLevelChanged, this, &MiniPumpController::PlayUpgradeParticle);
}

void MiniPumpController::Init(LocationType location, const Fountain& fountain, int pumpIndex) {
  _locationType = location;
  _fountain = fountain;
  _pumpIndex = pumpIndex;
  // The pool is built once, so a later `Init` keeps the drops chosen for the first location.
  if (!_dropItemsPool)
    _dropItemsPool.emplace(location == LocationType::EVENT_SAND_DUNES ? _drops->GetLast() : _drops->Get(),
                           Self().Parent());
}

void MiniPumpController::GrowPump(float scaleMod) {
  const float scale = Self().Scale().x + scaleMod;
  if (scale < kFullScale) Tween::Scale(this, scale, 0.1F);
}

void MiniPumpController::SetupPump(Ticks end) {
  const Ticks now = Clock::UtcTicks();
  // A saved pump whose time ran out in the meantime is cleared here and pays nothing.
  if (end <= now) return ResetPumpActivity();
  // A growth step from the last tap may still be running and would overwrite the full scale set
  // next.
  Tween::KillAll(GetObject());
  Self().SetScale(kFullScale);
  _boostIcon->SetActive(!IsExtended());
  // The flag is read when the delay is over, so an extension gained in the meantime still counts.
  Invoke(kOfferDelay, [this] { Get<Collider>()->SetEnabled(!IsExtended()); });
  Tween::Fade(_boostIcon, 1, kFadeSeconds);
  Tween::Fade(_timerPanel, 1, kFadeSeconds);

  _isPumpExtract = true;
  // An extension arrives while the pump is working. With the old routine left running, the pump
  // would pay twice a second.
  StopAllRoutines();
  StartRoutine(Extract());
  OnPumpActive.Invoke();
  _countdownTimer->StartCountdown(now, end - now);
}

void MiniPumpController::ResetPumpActivity() {
  _isPumpExtract = false;
  OilFountainUtils::ClearSlot(_locationType, _pumpIndex);
  // Drops the delayed call that would otherwise enable the collider of a stopped pump.
  CancelInvokes();
  _countdownTimer->StopCountdown();
  Get<Collider>()->SetEnabled(false);
  for (const Ref<Object>& sign : {_boostIcon, _timerPanel}) {
    Tween::KillAll(sign);
    sign->SetAlpha(0);
  }
  Self().SetScale(0);
  SetActive(false);
  // Listeners are told last, when the slot is cleared and `IsWorking` is already false.
  Messenger::Broadcast(MessengerKeys::MINIPUMP_TIME_OUT);
  OnPumpDeactivate.Invoke();
}

std::int64_t MiniPumpController::ExtractionValue() const { return GoldenOilUtils::GetMiniPumpExtraction(_fountain); }

std::int64_t MiniPumpController::GetXHoursExtract(int hoursCount) const {
  // Turns hours into seconds and multiplies by the yield of one second: 3 hours count 10,800
  // times. A huge product stops at the limit instead of wrapping round.
  return SaturatingMultiply(GoldenOilUtils::GetPlainMiniPumpExtraction(_fountain),
                            hoursCount * kTicksPerHour / kTicksPerSecond);
}

void MiniPumpController::OnPointerClick(const PointerEvent&) {
  // The collider can still be on from before an extension, so the flag is checked here as well.
  if (!IsExtended()) Dialogs().ShowIncreaseMiniPumpDialog(this, _locationType, _pumpIndex);
}

Routine MiniPumpController::Extract() {
  while (true) {
    // Pays before the first wait, so a pump earns as soon as it is set up.
    Pay();
    _dropItemsPool->Take().EventPumpDrop(_dropPos->Position());
    co_await Seconds(1);
  }
}

void MiniPumpController::Pay() const {
  if (_locationType == LocationType::EVENT_SAND_DUNES) return GoldenOilUtils::Credit(ExtractionValue());
  // The machines' extraction is read anew for each payment, so a change in it shows in the next
  // second. The fraction is dropped: 10.7 pays 10.
  const double oil =
      OilFountainUtils::GetDronMultiplicatorOrOne() * MachineUtils::GetMachineExtraction() * _fountain.extractMod;
  Context::Wallet().AppendCounterValue(CounterType::OIL, std::trunc(oil));
}

void MiniPumpController::PlayUpgradeParticle() {
  // The message also reaches pumps that are not working, and those stay quiet.
  if (!_isPumpExtract) return;
  _upgradeParticle->Clear();
  _upgradeParticle->Play();
}

bool MiniPumpController::IsExtended() const {
  return OilFountainUtils::GetIsMiniPumpIncreasedTimeWork(_locationType, _pumpIndex);
}

}  // namespace Korvane::Gushmore
