/*
 * Wires the buttons of a cheat panel to game actions when the panel starts. BindWallet,
 * BindProgress and BindScene each cover one area, and all their buttons end in Bind, which finds
 * the button by name and subscribes the action. Whether a button is usable is settled at that
 * point, from the scene as it stands. OnEnable and the button that turns the interface off work as
 * a pair through the alpha of the topmost object.
 */
#include "shop/developer/debug_dialog.h"

#include <array>
#include <utility>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/random.h"
#include "engine/content/registry.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "events/event_machine/swipe_charging_machine_action_detector.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/hand/machine_extraction_controller.h"
#include "extraction/machines/machine_utils.h"
#include "locations/home/home_location.h"
#include "locations/table/location_utils.h"
#include "platform/device/device.h"
#include "platform/platform.h"
#include "progression/bonus_views/bonus_appear.h"
#include "progression/bonus_views/bonus_controller.h"
#include "progression/forge/forge_controller.h"
#include "progression/research/research_utils.h"
#include "progression/research/researches_container.h"
#include "progression/tasks/task.h"
#include "progression/tasks/tasks_container.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr Ticks kResearchSpeedUp = 10 * kTicksPerMinute;
constexpr std::array kChests = {PrizeType::CaseBronze, PrizeType::CaseSilver, PrizeType::CaseGold,
                                PrizeType::CaseBrilliant};

// One wallet button: a tap adds amount to currency and passes source along to the wallet.
struct Grant {
  const char* button;
  CounterType currency;
  double amount;
  const char* source;
};

constexpr Grant kGrants[] = {
    {"diamonds", CounterType::DIAMONDS, 100, "diamonds"},
    {"rubies", CounterType::RUBIES, 100, "rubies"},
    {"chips", CounterType::LABORATORY_VALUES, 10, "lab_value"},
    {"money_500", CounterType::MONEY, 500, "money"},
    {"money_100k", CounterType::MONEY, 100'000, "money"},
    {"money_100m", CounterType::MONEY, 10'000'000'000, "money"},
    {"oil_200", CounterType::OIL, 200, ""},
    {"oil_100000", CounterType::OIL, 100'000, ""},
};

void SpeedUpResearch() {
  for (const Research& research : ResearchesContainer::GetAll()) {
    // A start time of 0 means that no start is recorded, and it must stay 0. Otherwise the start
    // moves back, say from 12:00 to 11:50, as if the research had been running ten minutes longer.
    if (const Ticks start = ResearchUtils::GetResearchStartTime(research.type); start != 0)
      ResearchUtils::SetStartResearchTime(research.type, start - kResearchSpeedUp);
  }
}

/// Higher for a task nearer its end: a one-action task all but done, then the collecting ones, then the rest.
float Nearness(const Task& task) {
  const bool isOneAction = dynamic_cast<const OneActionTask*>(&task) != nullptr;
  // These values lie below the -1 of an unfinished one-action task, so a task whose reward is
  // taken is chosen only when no other active task is left.
  if (task.IsRewardTaken()) return isOneAction ? -3.0F : -2.0F;
  if (!isOneAction) return task.GetProgress();
  // Progress of 0.95 gives 2, ahead of a collecting task at 0.6, while progress of 0.5 gives -1,
  // behind it.
  return task.GetProgress() > 0.9F ? 2.0F : -1.0F;
}

void CompleteNearestTask() {
  Ref<const Task> nearest;
  for (const Ref<const Task>& task : TasksContainer::GetCurrentTasksList()) {
    // On a tie the later task in the list wins, because the comparison is >=.
    if (task->IsActive() && (!nearest || Nearness(*task) >= Nearness(*nearest))) nearest = task;
  }
  if (nearest) nearest->SetActive(false);
}

}  // namespace

GUSHMORE_COMPONENT(DebugDialog);

// Undoes turnOffUIButton, which leaves the topmost object at alpha 0: opening the panel again
// brings the interface back.
void DebugDialog::OnEnable() { Root().SetAlpha(1); }

void DebugDialog::Start() {
  Dialog::Start();
  BindWallet();
  BindProgress();
  BindScene();
}

void DebugDialog::BindWallet() {
  for (const Grant& grant : kGrants)
    Bind(grant.button,
         [grant] { Context::Wallet().AppendCounterValue(grant.currency, grant.amount, 0, grant.source); });
  Bind("toys_100", [] { HolidayUtils::AppendHolidayValueCount(HolidayType::CHRISTMAS, 100); });
}

void DebugDialog::BindProgress() {
  Bind("open_pumps", [] {
    for (const auto type : EnumValues<MachineType>()) MachineUtils::SetMachineOwned(type, true);
  });
  Bind("open_barrels", [] {
    for (const auto type : EnumValues<HomeContainerType>()) HomeContainerUtils::SetHomeContainerOwned(type, true);
  });
  Bind("open_lab", [] { LocationUtils::SetOpened(LocationType::LABORATORY, true); });
  Bind("open_forge", [] { LocationUtils::SetOpened(LocationType::FORGE, true); });
  Bind("open_island", [] { LocationUtils::SetOpened(LocationType::ISLAND, true); });
  Bind("open_mine", [] { LocationUtils::SetOpened(LocationType::MINE, true); });
  Bind("openAllLoc", [] {
    for (const Location& location : LocationsContainer::GetAll()) LocationUtils::SetOpened(location, true);
  });
  Bind("executeFirstTaskButton", CompleteNearestTask);
}

// Target has to be named at each call, since it cannot be deduced from a lambda. The action is a
// plain function pointer, so only lambdas without captures fit.
template <class Target>
void DebugDialog::BindTo(const std::string& button, void (*action)(Target&)) {
  // Looked up at each tap, because another cheat may have replaced it.
  const auto run = [action] {
    // A tap does nothing if the target has gone since the panel started.
    if (const auto target = Scenes::Find<Target>()) action(*target);
  };
  // A target that appears after this check does not enable the button.
  Bind(button, run, static_cast<bool>(Scenes::Find<Target>()));
}

void DebugDialog::BindScene() {
  // This one depends on the scene's name, because SpeedUpResearch needs no object from the scene.
  Bind("lab_speedUp", SpeedUpResearch, Scenes::ActiveName() == "laboratory");
  BindTo<ForgeController>("forge_detail", [](auto& forge) { forge.FinishForging(); });
  BindTo<BonusController>("autoButton", [](auto& bonuses) { bonuses.StartBonusFromDebug(Bonuses::AUTO); });
  BindTo<BonusController>("pumpButton", [](auto& bonuses) { bonuses.StartBonusFromDebug(Bonuses::MEGAPUMP); });
  BindTo<BonusController>("droneButton", [](auto& bonuses) { bonuses.StartBonusFromDebug(Bonuses::DRONE); });
  BindTo<HomeLocation>("createFlyButton", [](auto& home) { home.CreateFlyFromDebug(); });
  BindTo<MachineExtractionController>("getRandomChestButton",
                                      [](auto& machine) { machine.CreatePrizeFromDebug(Random::Pick(kChests)); });
  BindTo<SwipeChargingMachineActionDetector>("eventAuto", [](auto& lever) { lever.ToggleAuto(); });
  Bind("showAllBonusesButton", [] {
    for (const auto& offer : Scenes::FindAll<BonusAppear>()) offer->ShowBonusFromDebug(false);
  });
  Bind("turnOffUIButton", [this] {
    Root().SetAlpha(0);
    Hide();
  });
}

void DebugDialog::Bind(const std::string& button, std::function<void()> action, bool usable) {
  // Each name given to Bind must match an object below this dialog that carries a Button.
  const Ref<Button> control = Self().Find(button)->Get<Button>();
  control->SetInteractable(usable);
  if (usable) control->OnClick.Add(this, std::move(action));
}

Object& DebugDialog::Root() const {
  // The climb ends at the object without a parent, so an alpha set on it reaches beyond this
  // dialog. A dialog without a parent is its own root.
  Ref<Object> root = GetObject();
  while (root->Parent()) root = root->Parent();
  return *root;
}

Ref<DebugDialog> OilDialogsContainer::ShowDebugDialog() {
  // Outside developer mode the caller gets null and must allow for it.
  if (!Platform::Device().IsDeveloper()) return nullptr;
  return Open<DebugDialog>("dialogs/debug/debug_panel");
}

}  // namespace Korvane::Gushmore
