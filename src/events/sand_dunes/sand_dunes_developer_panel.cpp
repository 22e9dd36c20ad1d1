/*
 * Binds debug buttons to actions that reset, pay into or unlock the dunes event. On waking the
 * panel looks its buttons up by child name, and a click then runs a free function or a lambda that
 * goes straight to the event's static helpers or to a component found in the scene. Nothing is
 * kept in the panel itself.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "events/battle_pass/battle_pass_utils.h"
#include "events/event_machine/sand_dunes_utils.h"
#include "events/event_machine/swipe_charger_utils.h"
#include "events/event_machine/swipe_charging_machine_action_detector.h"
#include "events/event_machine/swipe_charging_machine_view.h"
#include "events/holidays/holiday_utils.h"
#include "events/sand_dunes/golden_oil_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/table/locations_container.h"
#include "platform/device/device.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {
namespace {

constexpr HolidayType kEvent = HolidayType::BIG_OIL_EVENT;

void ClearCount() {
  // The count is brought to zero by appending its own negative: a count of 740 gets -740.
  HolidayUtils::AppendHolidayValueCount(kEvent, -HolidayUtils::GetHolidayValueCount(kEvent));
  BattlePassUtils::SetBattlePassLevel(kEvent, 0);
  // Levels count from 1 and the bound is inclusive, so the prizes of the last level are rolled
  // back too, on each reward track.
  for (int level = 1; level <= BattlePassUtils::kLevelCount; ++level) {
    for (const auto track : EnumValues<BattlePassItemRewardType>())
      BattlePassUtils::RollbackClaimedPrize(kEvent, level, track);
  }
  for (const auto upgrade : LocationsContainer::Get(LocationType::EVENT_SAND_DUNES).upgrades)
    LocationUpgradeUtils::SetUpgrades(upgrade, 0);
  SwipeChargerUtils::BreakLaunchTime(MachineType::BIG_OIL_EVENT);
  SwipeChargerUtils::BreakWorkingTime(MachineType::BIG_OIL_EVENT);
  SwipeChargerUtils::BreakUsingTime(MachineType::BIG_OIL_EVENT);
  SwipeChargerUtils::SetOfflineCounted(MachineType::BIG_OIL_EVENT);
  BattlePassUtils::SetBattlePassProgressValue(kEvent, 0);
}

void ClearMachineLevel() {
  SandDunesUtils::SetMachineLevel(0);
  // Unlike the other cheats, this one also ends the session, and only after the level has been
  // set.
  Engine::RequestQuit();
}

void OpenMachine() { MachineUtils::SetMachineOwned(MachineType::BIG_OIL_EVENT, true); }

void OpenContainer() { HomeContainerUtils::SetHomeContainerOwned(HomeContainerType::BIG_OIL_EVENT, true); }

}  // namespace

/// Cheats for trying the event out. It removes itself unless the game was started for a developer.
class SandDunesDeveloperPanel final : public Component {
 private:
  void Awake() override {
    // Returning here leaves all the buttons below unbound for an ordinary player.
    if (!Platform::Device().IsDeveloper()) return Self().Destroy();
    // The sheet is looked up once and kept by the lambda, so the toggle need not find it again
    // while it is switched off.
    Bind("toggle", [sheet = Self().Find("sheet")] { sheet->SetActive(!sheet->IsActiveSelf()); });
    // The child's name is built from the plain number, so 1'000 belongs to `append_1000`. A new
    // amount in this list needs a child named to match.
    for (const std::int64_t amount : {1, 5, 500, 1'000, 10'000}) {
      Bind("append_" + std::to_string(amount), [amount] { HolidayUtils::AppendHolidayValueCount(kEvent, amount); });
    }
    Bind("append_100000000", [] { GoldenOilUtils::Credit(100'000'000); });
    Bind("clear_count", ClearCount);
    Bind("clear_level", ClearMachineLevel);
    Bind("open_machine", OpenMachine);
    Bind("open_container", OpenContainer);
    // The machine is loaded asynchronously by `SandDunesExtractionController`, so it is looked up
    // on the click and not when the panel wakes.
    Bind("reduce_timer", [] { Scenes::Find<SwipeChargingMachineView>()->ReduceTimer(); });
    Bind("auto_lever", [] { Scenes::Find<SwipeChargingMachineActionDetector>()->ToggleAuto(); });
  }

  // Expects a child of exactly this name that carries a `Button`.
  void Bind(const std::string& button, std::function<void()> action) {
    Self().Find(button)->Get<Button>()->OnClick.Add(this, std::move(action));
  }
};

GUSHMORE_COMPONENT(SandDunesDeveloperPanel);

}  // namespace Korvane::Gushmore
