#include "engine/scene/component.h"
#include "progression/equipment/rent_slot.h"

namespace Korvane::Gushmore {

/// Ends the rents and cooldowns that have run out, looking at one slot after another.
class RentTimerController final : public Component {
 private:
  void Awake() override { StartRoutine(Rent()); }

  Routine Rent() {
    while (true) {
      RentSlot::Of(MachineType::GOLD)->Expire();
      co_await Seconds(1);
      RentSlot::Of(HomeContainerType::GOLD)->Expire();
      co_await Seconds(1);
      RentSlot::Of(MachineType::CACTUS)->Expire();
      co_await Seconds(1);
      RentSlot::Of(HomeContainerType::CACTUS)->Expire();
      co_await Seconds(5);
    }
  }
};

GUSHMORE_COMPONENT(RentTimerController);

}  // namespace Korvane::Gushmore
