/*
 * Plays the tutorial by tapping, dragging and travelling between places. PlayUntil waits for the
 * step to hold still, reports a step met for the first time, and hands the due step to Act. Act
 * picks one kind of move: skip, tap a copy, answer a dialog, travel or work. A move may find
 * nothing to tap, because the loop looks at the game again and makes another. A limit on moves
 * ends a run that gets nowhere.
 */
#include "tutorial/scripted_player.h"

#include <algorithm>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades_dialog/location_upgrade_item_view.h"
#include "locations/scene/common_location_controller.h"
#include "locations/table/location_utils.h"
#include "tutorial/controller/tutor_branches.h"
#include "tutorial/controller/tutorial_controller.h"
#include "tutorial/pointers/tutorial_button.h"

namespace Korvane::Gushmore {

namespace {

using enum TUTOR_NAME_ID;
using Place = LocationType;
using Trigger = TASK_PRODUCT_TYPE;

// Counted anew from each step met for the first time; the 81st move without one throws.
constexpr int kMostMovesPerStep = 80;
/// Long enough for a character, an arrow and a copy to be in place.
constexpr double kGlance = 0.6;
constexpr double kJungleMoney = 1e18;

TutorialController& Tutorial() { return *Context::Find<TutorialController>(); }

/// The step at hand, or else the next one that waits elsewhere.
Ref<Tutor> DueStep() {
  using enum TUTOR_BRANCH;
  if (const auto current = Tutorial().CurrentTutor()) return current;
  // The order is a priority: a waiting step of the main branch goes before one of the mine.
  for (const TUTOR_BRANCH branch : {MAIN, MINE, CASINO, LABORATORY, SMITH, JUNGLE}) {
    const auto steps = Tutorial().GetTutorBranche().GetAvailableBranchTasks(branch);
    if (!steps.empty()) return steps.front();
  }
  return nullptr;
}

// Goes from the particular to the general: the target of a transition, the step's own working
// place, then the place of its branch. What remains is played at home, except for the wait for the
// oil sale at the bank.
Place PlaceOf(const Tutor& step) {
  if (step.ProductType() == Trigger::LOCATION_TRANSITION) return step.TargetLocationType();
  if (step.WorkingLocationType() != Place::NONE) return step.WorkingLocationType();
  if (step.Branch() == TUTOR_BRANCH::MINE) return Place::MINE;
  if (step.Branch() == TUTOR_BRANCH::CASINO) return Place::CASINO;
  if (step.Branch() == TUTOR_BRANCH::JUNGLE) return Place::JUNGLE;
  return step.RawID() == WAIT_UNTIL_SELL_OIL_DIALOG_APPEAR ? Place::BANK : Place::HOME;
}

std::vector<ReachableControl> Copies() {
  auto controls = Inspector::Controls();
  // Keeps only what lies inside an object named "copy": "a/copy/b" stays, "a/copy" goes.
  std::erase_if(controls, [](const ReachableControl& it) { return it.path.find("/copy/") == std::string::npos; });
  return controls;
}

}  // namespace

void ScriptedPlayer::StartNewGame() {
  Start();
  UntilDialog("GdprView");
  Wait(0.3);
  Tap("accept");
  BootInto("home");
}

TUTOR_NAME_ID ScriptedPlayer::CurrentStep() {
  const auto step = Tutorial().CurrentTutor();
  return step ? step->RawID() : NULL_STEP;
}

void ScriptedPlayer::PlayUntil(Step goal) {
  int moves = 0;
  while (true) {
    const Step before = CurrentStep();
    Wait(kGlance);
    const Step current = CurrentStep();
    // A step that changed during the glance may still be settling, so nothing is done until two
    // readings agree.
    if (current != before) continue;
    // Checked before the step is recorded, so the goal itself neither enters `seen` nor reaches
    // the hook.
    if (current == goal) return;
    if (current != NULL_STEP && seen.insert(current).second) {
      moves = 0;
      if (onNewStep) onNewStep(current);
      // The hook may have restarted the game or closed a dialog, so everything is read again. The
      // step is in `seen` by now, and the next round plays it.
      if (onNewStep) continue;
    }
    const Ref<Tutor> step = DueStep();
    // Having nothing due is success only when the goal is the end of the tutorial; otherwise it
    // throws below.
    if (!step && goal == ALL_COMPLETE) return;
    if (!step || ++moves > kMostMovesPerStep) {
      throw DriverError(Format("stranded at {} in {}, under '{}'", step ? step->RawID() : goal, SceneName(),
                               Dialogs().empty() ? "" : Dialogs().back()));
    }
    Act(*step);
  }
}

bool ScriptedPlayer::CanTapCopy() const { return !Copies().empty(); }

// Needs a copy on screen, as at(0) throws on an empty list; Act asks CanTapCopy first.
void ScriptedPlayer::TapCopy() { Tap(Copies().at(0).at); }

void ScriptedPlayer::Stroke() {
  // The ends are converted to pixels at the time of the stroke, so it follows the screen's size.
  Drag(Screen::ToPixel({-1.6F, 1.2F}), Screen::ToPixel({-1.6F, 0.2F}), 0.1);
  Wait(0.15);
}

void ScriptedPlayer::EarnByContract() {
  Stroke();
  TryTap("contractButton");
}

// Tells whether the control was there, not what the tap achieved, which lets callers fall back on
// another move.
bool ScriptedPlayer::TryTap(const std::string& name) {
  const auto controls = Controls(name);
  if (!controls.empty()) Tap(controls.front().at);
  return !controls.empty();
}

void ScriptedPlayer::Act(const Tutor& step) {
  if (TryTap("tutor/skip")) return;
  // A copy is tapped even while a dialog is open, and a dialog is answered before any travel or
  // work.
  if (CanTapCopy()) {
    TapCopy();
  } else if (!Dialogs().empty()) {
    Answer(step, Dialogs().back());
  } else if (CurrentLocation() != PlaceOf(step)) {
    HeadFor(PlaceOf(step));
  } else {
    Work(step);
  }
}

void ScriptedPlayer::Answer(const Tutor& step, const std::string& dialog) {
  const Place here = CurrentLocation();
  if (dialog == "SellOilDialog") {
    if (TryTap("answers/sell")) Wait(1.6);
  } else if (dialog == "BeautifulThreeButtonDialog" && (here == Place::MAP || here == Place::JUNGLE)) {
    TryTap("positive");
  } else if (here == Place::JUNGLE && step.ProductType() == Trigger::LOCATION_UPGRADE_PURCHASE &&
             Scenes::Find<LocationUpgradeItemView>()) {
    for (const auto& row : Scenes::FindAll<LocationUpgradeItemView>()) {
      const LocationUpgrade& upgrade = row->GetUpgrade();
      // Buys from the first row that is both unlocked and affordable, and stops there.
      if (LocationUpgradeUtils::IsUnlocked(upgrade) && LocationUpgradeUtils::CanBuy(upgrade))
        return Tap(Screen::ToPixel(row->GetButton().GetObject()->Position()));
    }
  } else if (dialog != step.TargetDialogClassName() || !TryTap("close")) {
    // Reached by a dialog that is not the step's target, and by a target without a close button.
    Back();
  }
}

// Makes one leg of the way per call, to the map or from it; Act calls again until the place is
// right.
void ScriptedPlayer::HeadFor(Place place) {
  const Place here = CurrentLocation();
  if (here == Place::MAP) {
    if (place == Place::JUNGLE) Context::Wallet().SetCounterValue(CounterType::MONEY, kJungleMoney);
    if (LocationUtils::GetSpecialLocationsState(place) == LocationState::UNLOCKING) {
      // Stays away for the seconds left and one more: with 90 left, 91. Dividing as a double keeps
      // the fraction.
      Away(static_cast<double>(LocationUtils::GetUnlockEndTime(place) - Clock::UtcTicks()) / kTicksPerSecond + 1);
      Wait(1.1);
    }
    // The map is longer than the screen: the player scrolls to the place first.
    const std::string marker = "location_" + ToLower(EnumName(place));
    if (const Ref<Object> found = Scenes::FindNamed(marker)) Scenes::Find<ScrollView>()->ScrollTo(found);
    Frames();
    TryTap(marker);
  } else if (!TryTap("leave")) {
    // Tried only where there is no "leave" button.
    TryTap(place == Place::HOME || place == Place::BANK ? "transferButton" : "mapButton");
  }
}

// Expects the player to be in the step's place, with no dialog open and no copy to tap.
void ScriptedPlayer::Work(const Tutor& step) {
  switch (step.RawID()) {
    case FIRST_SELLING_10_OIL_LISTENER:
    case WAIT_UNTIL_SELL_OIL_DIALOG_APPEAR:
    case MEET_WITH_CONTRACTS:
      TryTap("window1/booth");
      return;
    case PURCHASE_CONTAINER:
    case SETUP_DESERT_OILTRUCK:
    case JUNGLE_WELL_PURCHASED:
    case JUNGLE_MINE_PURCHASED:
    case JUNGLE_MACHINE_PURCHASED:
      TryTap("upgradesButton");
      return;
    case PURCHASE_FIRST_MACHINE_UPGRADE:
      EarnByContract();
      TryTap("pumpButton");
      return;
    case PURCHASE_DESERT_FROM_SHEIH:
    case INTERACT_WITH_CONTRACT:
      EarnByContract();
      return;
    case APPLY_ADS_EQUIPMENT:
      TryTap("equipmentButton");
      return;
    case HOW_TO_CHEAT_CHESTS:
      TryTap("chestsButton");
      return;
    case WAITING_MINIGAME_DIALOG_CLOSE:
      // Digs on until the button to leave can be tapped.
      if (!TryTap("leave")) TryTap("dig");
      return;
    case MEET_WITH_FREE_TICKETS:
      TryTap("collectTickets");
      return;
    case MEET_WITH_CHESTS_LISTENER:
      if (!TryTap("pump_prize")) Stroke();
      return;
    default:
      break;
  }
  if (step.Branch() == TUTOR_BRANCH::JUNGLE) {
    for (const auto& marker : Scenes::FindAll<TutorialButton>()) {
      if (marker->TutorialButtonID() == step.TargetButtonType()) Tap(Screen::ToPixel(marker->GetObject()->Position()));
    }
  } else if (CurrentLocation() == Place::HOME) {
    const Step id = step.RawID();
    // Stops as soon as the step changes, so that no further stroke falls into the next one. Up to
    // ten strokes count as one move, which allows 800 within the limit of 80.
    for (int stroke = 0; stroke < 10 && CurrentStep() == id; ++stroke) Stroke();
  }
}

}  // namespace Korvane::Gushmore
