/*
 * Registers a working view of each machine type except NONE, along with views of dropped prizes, a
 * full combo and the finger hint. The open steps begin with ReadyPump, which waits briefly and
 * finds the extraction controller. The machine is chosen in the prepare step, so the open step
 * meets it as the active one.
 */
#include "driver/gallery.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "extraction/combo/combo_progress_bar.h"
#include "extraction/hand/machine_extraction_controller.h"
#include "extraction/machine_views/click_swipe_machine.h"
#include "extraction/machines/machine_utils.h"

namespace Korvane::Gushmore {
namespace {

// Returns a reference to the controller found in the scene, so it must not be kept past that
// scene.
MachineExtractionController& ReadyPump(Driver& driver) {
  driver.Wait(0.1);
  return *Scenes::Find<MachineExtractionController>();
}

/// Keeps the pump going, as the timed bonus does.
void Work(Driver& driver) {
  const Ref<MachineView> view = ReadyPump(driver).GetActiveMachine();
  view->AutoExtractionChanged(true);
  const Ref<Object> hand = Template("extraction/hand").Instantiate();
  hand->SetActive(false);
  view->PlayFingerAnim(hand, nullptr, view->GetObject()->Find("hand_pivot"), 0.15F);
  // Runs progress from 0 to 1 in 0.15 seconds and back again without end. A full stroke takes 0.3
  // seconds, so the pump is still moving after the wait below.
  Tween::Value(0, 1, 0.15F, {view, &MachineView::SetProgress}).Loops(Tween::kForever, LoopType::Yoyo);
  driver.Wait(2);
}

void DropPrizes(Driver& driver) {
  MachineExtractionController& pump = ReadyPump(driver);
  pump.DropDiamond();
  pump.DropChest(PrizeType::CaseGold);
  driver.Wait(2);
}

/// Caught on its way to the top panel.
void PickUpChest(Driver& driver) {
  ReadyPump(driver).DropChest(PrizeType::CaseGold);
  driver.Wait(2);
  driver.Tap("pump_prize");
  // Stops time 0.45 seconds after the tap, while the chest is still travelling.
  driver.Wait(0.45);
  Time::SetScale(0);
}

void CompleteCombo(Driver& driver) {
  // Called only for its wait; the controller it returns is not needed.
  ReadyPump(driver);
  const auto bar = Scenes::FindAll<ComboProgressBar>(Search::All).at(0);
  // Half as many steps again as the maximum, so the bar is sure to be filled. Multiplying before
  // dividing keeps the half: a maximum of 5 would give 7 steps, not 5.
  for (int step = 0; step < ComboProgressBar::kMaxProgress * 3 / 2; ++step) bar->AddProgress();
}

void ExplainDoublePump(Driver& driver) {
  // Needs the active machine to be a ClickSwipeMachine, which is why the entry's prepare step
  // selects NORMAL_DOUBLE.
  ReadyPump(driver).GetActiveMachine().As<ClickSwipeMachine>()->StartFingerTutor();
}

bool AddPumps() {
  for (const MachineType type : EnumValues<MachineType>()) {
    if (type == MachineType::NONE) continue;
    Gallery::Add({.name = "pump_" + ToLower(EnumName(type)), .open = Work, .prepare = [type] {
                    MachineUtils::SetActiveMachine(type);
                  }});
  }
  return true;
}

const bool kAdded[] = {
    AddPumps(),
    Gallery::Add({.name = "pump_prizes", .open = DropPrizes}),
    Gallery::Add({.name = "pump_prize_picked", .open = PickUpChest}),
    Gallery::Add({.name = "pump_combo", .open = CompleteCombo}),
    Gallery::Add({.name = "pump_double_hint",
                  .open = ExplainDoublePump,
                  .prepare = [] { MachineUtils::SetActiveMachine(MachineType::NORMAL_DOUBLE); }}),
};

}  // namespace
}  // namespace Korvane::Gushmore
