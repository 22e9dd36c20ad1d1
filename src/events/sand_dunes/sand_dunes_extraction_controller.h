/*
 * Declares the component that holds the event's machine view, its pending load and its pool of
 * drops; waking sets the machine type, which starts everything else.
 */
#pragma once

#include <optional>

#include "events/sand_dunes/sand_dunes_actual_extraction.h"
#include "extraction/drops/drop_item_prefabs_container.h"
#include "extraction/drops/drop_pool.h"
#include "extraction/hand/machine_prefabs_container.h"

namespace Korvane::Gushmore {

/// Places the event machine in the dunes and credits its drops as golden oil.
class SandDunesExtractionController final : public Component {
 public:
  void Declare(Fields& fields) override;

  void SetActiveMachine(MachineType type);
  void DropGoldenOil();

 private:
  void Awake() override { SetActiveMachine(MachineType::BIG_OIL_EVENT); }

  void InstantiateMachine();

  Asset<MachinePrefabsContainer> _machines;
  Asset<DropItemPrefabsContainer> _drops;
  Template _strokeEffect;
  Ref<SandDunesActualExtraction> _actualExtraction;

  // `NONE` differs from the type set in `Awake`, so that first call is not skipped as no change.
  MachineType _machineType = MachineType::NONE;
  Ref<MachineView> _machineView;
  Job _load;
  // Empty until the first `SetActiveMachine`, which fills it before the loaded machine can drop
  // anything.
  std::optional<DropPool> _dropItemsPool;
};

}  // namespace Korvane::Gushmore
