/*
 * Puts a machine on the stage and turns its drops into golden oil. Setting a type starts an
 * asynchronous load, whose completion instantiates the view and hands it the drop callback; from
 * then on the view decides when `DropGoldenOil` runs.
 */
#include "events/sand_dunes/sand_dunes_extraction_controller.h"

#include <cstdint>

#include "core/audio/play_sound.h"
#include "events/event_machine/sand_dunes_utils.h"
#include "events/sand_dunes/golden_oil_utils.h"
#include "extraction/drops/passing_effect.h"
#include "extraction/hand/stroke_effect.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SandDunesExtractionController);

void SandDunesExtractionController::Declare(Fields& fields) {
  fields("machines", _machines)("drops", _drops)("strokeEffect", _strokeEffect)("actualExtraction", _actualExtraction);
}

void SandDunesExtractionController::SetActiveMachine(MachineType type) {
  if (type == _machineType) return;
  _machineType = type;
  if (_machineView) _machineView->GetObject()->Destroy();

  // `InstantiateMachine` reads `_machineType`, so an older load left running could ask for the new
  // machine before that one has arrived.
  _load.Stop();
  _load = _machines->GetMachineReference(type).LoadAsync({this, &SandDunesExtractionController::InstantiateMachine});

  // The pool is built from one type's prefab, so a change of type needs a new pool.
  if (_dropItemsPool) _dropItemsPool->Clear();
  _dropItemsPool.emplace(_drops->Get(type), this);
}

void SandDunesExtractionController::InstantiateMachine() {
  _machineView = _machines->GetMachineReference(_machineType).Instantiate<MachineView>(this);
  _actualExtraction->SetMachine(_machineView.As<SwipeChargingMachineView>());
  _machineView->Setup({this, &SandDunesExtractionController::DropGoldenOil});
}

void SandDunesExtractionController::DropGoldenOil() {
  // Worked out once, so that the number shown and the sum credited agree: an extraction of 12 with
  // a factor of 3 shows and pays 36.
  const std::int64_t amount = SandDunesUtils::GetExtraction() * GoldenOilUtils::GetBonusFactor();
  const Vec2 spout = _machineView->DropPosition();
  PlaySound("drop", 0.1F);
  DropItem& drop = _dropItemsPool->Take();
  drop.DefaultDrop(spout);
  const Ref<Object> effect = ShowPassingEffect(_strokeEffect, spout, StrokeEffect::kSeconds, this);
  effect->Get<StrokeEffect>()->Show(static_cast<double>(amount), drop.Picture());
  GoldenOilUtils::Credit(amount);
}

}  // namespace Korvane::Gushmore
