#pragma once

#include "engine/text/text.h"
#include "events/event_machine/swipe_charging_machine_view.h"
#include "events/sand_dunes/oil_event_fountain_controller.h"

namespace Korvane::Gushmore {

/// Shows the golden oil that comes in each second without a finger.
class SandDunesActualExtraction final : public Component {
 public:
  void Declare(Fields& fields) override { fields("text", _actualExtractionText)("fountains", _fountainController); }

  void SetMachine(const Ref<SwipeChargingMachineView>& view);
  void UpdateValues();

 private:
  void Awake() override;

  Ref<Text> _actualExtractionText;
  Ref<OilEventFountainController> _fountainController;

  Ref<SwipeChargingMachineView> _machineView;
};

}  // namespace Korvane::Gushmore
