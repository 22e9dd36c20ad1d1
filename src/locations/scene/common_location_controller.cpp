/*
 * Sets a location scene up in two phases and then keeps it paying. Awake binds the controller in
 * the services handler, which is where CurrentLocation finds it, and settles the task badge and
 * the decorations. Start runs the location's script, the banner, the visit count and the tutorial
 * state. Two income paths follow, both ending in the oil counter: Update drives the bonus
 * simulation outside home, and a routine pays the mini pumps if the holiday event is active when
 * the scene starts.
 */
#include "locations/scene/common_location_controller.h"

#include <algorithm>

#include "core/adverts/ads_helper.h"
#include "core/boot/in_game_services_handler.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "engine/scene/scenes.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/fountains/oil_fountain_settings.h"
#include "extraction/fountains/oil_fountain_utils.h"
#include "extraction/hand/machine_extraction_controller.h"
#include "extraction/machines/machine_utils.h"
#include "locations/scene/location_base.h"
#include "locations/table/location_utils.h"
#include "progression/tasks/task.h"
#include "progression/tasks/tasks_container.h"
#include "tutorial/controller/tutorial_controller.h"

namespace Korvane::Gushmore {
namespace {

bool HasBanner(LocationType location) { return location == LocationType::MINE || location == LocationType::BANK; }

// Pays once for each location whose mini pump works, whichever location is on screen. The
// multiplier is read once for the whole pass: with multiplier 2, extraction 10 and extractMod 0.5,
// a location adds 10 oil.
void PayMiniPumpsOnce() {
  const double multiplier = OilFountainUtils::GetDronMultiplicatorOrOne();
  for (const LocationType location : EnumValues<LocationType>()) {
    if (location == LocationType::EVENT_SAND_DUNES || !OilFountainUtils::IsMiniPumpWorking(location, 0)) continue;
    const Fountain* fountain =
        OilFountainSettings::Instance().GetFountain(OilFountainUtils::GetActiveFountainType(location, 0));
    // A fountain type that the settings don't know is passed over, and the remaining locations are
    // still paid.
    if (fountain == nullptr) continue;
    Context::Wallet().AppendCounterValue(CounterType::OIL,
                                         multiplier * MachineUtils::GetMachineExtraction() * fountain->extractMod);
  }
}

}  // namespace

GUSHMORE_COMPONENT(CommonLocationController);

LocationType CurrentLocation() {
  const auto controller = InGameServicesHandler::Instance().CommonLocationController();
  return controller ? controller->LocationType() : LocationType::NONE;
}

void CommonLocationController::Declare(Fields& fields) {
  fields("location", _info.type)("taskBadge", _taskBadge)("holidayDecorations", _holidayDecorations);
}

Ref<LocationBase> CommonLocationController::LocationBase() const { return Scenes::Find<Gushmore::LocationBase>(); }

Ref<MachineExtractionController> CommonLocationController::ExtractionController() const {
  return Scenes::Find<MachineExtractionController>();
}

void CommonLocationController::OnCompleteTasksCheck() {
  // A task that is no longer active and whose reward is not taken counts as waiting. An empty list
  // hides the badge.
  const bool rewardWaits = std::ranges::any_of(TasksContainer::GetCurrentTasksList(), [](const Ref<const Task>& task) {
    return !task->IsActive() && !task->IsRewardTaken();
  });
  _taskBadge->SetAlpha(rewardWaits ? 1 : 0);
}

void CommonLocationController::Awake() {
  InGameServicesHandler::Instance().BindCommonLocationController(this);
  InGameServicesHandler::Instance().TutorialController()->SetupTutorialServices();
  OnCompleteTasksCheck();
  RemoveDecorationsOutOfSeason();
}

void CommonLocationController::Start() {
  if (const auto script = LocationBase()) script->Init(InGameServicesHandler::Instance().OilDialogsContainer(), this);
  AdsHelper& adverts = Context::AdsHelper();
  // With adverts off the banner is left untouched. Otherwise it is set either way, so a banner
  // shown at the mine is hidden again in a scene that has none.
  if (!adverts.isAdsOff()) adverts.SetBannerVisible(HasBanner(_info.type));
  if (HolidayUtils::IsHolidayActive(HolidayType::BIG_OIL_EVENT)) StartRoutine(PayMiniPumps());
  Messenger::Broadcast(MessengerKeys::TUTORIAL_COMPONENT_ENABLE);
  LocationUtils::AppendVisits(_info.type, 1);
  // Until this line has run, Update has nothing to advance.
  if (_info.type != Gushmore::LocationType::HOME) _bonuses.emplace();
  if (_info.type == Gushmore::LocationType::MAP) adverts.ShowInterstitialIfNeed();
  InGameServicesHandler::Instance().TutorialController()->UpdateControllerState();
}

void CommonLocationController::Update() {
  if (_bonuses) _bonuses->Advance(Time::Delta());
}

void CommonLocationController::RemoveDecorationsOutOfSeason() {
  // One list serves both holidays, so either of them keeps every decoration in it.
  if (HolidayUtils::IsHolidayActive(HolidayType::HALLOWEEN) || HolidayUtils::IsHolidayActive(HolidayType::CHRISTMAS))
    return;
  for (const Ref<Object>& decoration : _holidayDecorations) {
    if (decoration) decoration->Destroy();
  }
}

Routine CommonLocationController::PayMiniPumps() {
  while (true) {
    // Paying comes before the wait, so the first payment doesn't lag a second behind. The loop
    // doesn't look at the holiday again.
    PayMiniPumpsOnce();
    co_await Seconds(1);
  }
}

}  // namespace Korvane::Gushmore
