/*
 * Shows what the dunes yield each second. The figure is summed afresh whenever a pump starts or
 * stops, the machine's auto state changes, a machine view is set or the level message arrives, so
 * no running total has to be kept in step.
 */
#include "events/sand_dunes/sand_dunes_actual_extraction.h"

#include <cstdint>

#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"
#include "events/event_machine/sand_dunes_utils.h"
#include "events/sand_dunes/golden_oil_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kDropsPerSecond = 2;

}  // namespace

GUSHMORE_COMPONENT(SandDunesActualExtraction);

void SandDunesActualExtraction::Awake() {
  // BigOilEventBonusController sends this message too when the bonus starts or ends, which keeps
  // the doubled figure current.
  Messenger::AddListener(MessengerKeys::BigOilEventMachineLevelChanged, this, &SandDunesActualExtraction::UpdateValues);
  for (const OilFountain& fountain : _fountainController->GetFountains()) {
    fountain.pumpController->OnPumpActive.Add(this, &SandDunesActualExtraction::UpdateValues);
    fountain.pumpController->OnPumpDeactivate.Add(this, &SandDunesActualExtraction::UpdateValues);
  }
  _actualExtractionText->SetText("0");
}

void SandDunesActualExtraction::SetMachine(const Ref<SwipeChargingMachineView>& view) {
  _machineView = view;
  if (view) view->AutoStateChange.Add(this, &SandDunesActualExtraction::UpdateValues);
  UpdateValues();
}

void SandDunesActualExtraction::UpdateValues() {
  std::int64_t perSecond = 0;
  // The machine counts only in its auto state: an extraction of 5 adds 10 a second, or 20 with the
  // bonus.
  if (_machineView && _machineView->GetAutoState())
    perSecond = SandDunesUtils::GetExtraction() * kDropsPerSecond * GoldenOilUtils::GetBonusFactor();
  for (const OilFountain& fountain : _fountainController->GetFountains()) {
    if (fountain.pumpController->IsWorking()) perSecond += fountain.pumpController->ExtractionValue();
  }
  _actualExtractionText->SetText(TextUtils::FormatShort(static_cast<double>(perSecond)));
}

}  // namespace Korvane::Gushmore
