/*
 * Registers gallery entries for equipment, research, the forge and the constructor. Small helpers
 * put the save into a known state or drive the interface, and the table at the end combines them:
 * what goes in as preparation sets up the state, and what goes in as opening then taps, waits or
 * shows a dialog. The entries for won parts depend on exactly which parts the preparation hands
 * out.
 */
#include "core/grants/prize_utils.h"
#include "driver/gallery.h"
#include "progression/constructor/constructor_compensation_dialog.h"
#include "progression/constructor/constructor_place.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/constructor/constructor_view_setup.h"
#include "progression/constructor/existing_item_warning_dialog.h"
#include "progression/forge/forge_utils.h"
#include "progression/research/research_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

using enum ConstructorPartType;

Sprite BronzePart(ConstructorPartType part) {
  return ConstructorViewSetup::Shipped().Get(ConstructorType::BRONZE).GetPartSprite(part);
}

// Leaves gaps on purpose of the entries below: PART_01 is absent, so winning it is a first copy,
// while PART_09 is present with a count of 1, so winning it is a duplicate. Changing this list can
// turn one case into the other.
void OwnSomeParts() {
  for (const ConstructorPartType part : {PART_00, PART_02, PART_03, PART_04, PART_06, PART_09, PART_10}) {
    ConstructorUtils::SetPartCount(ConstructorType::BRONZE, part, 1);
  }
}

// Uses the ordinary prize path with the chest as its source, so the outcome depends on the part
// counts set beforehand.
void Win(ConstructorPartType part) {
  PrizeUtils::ApplyPrize(ConstructorPlace::chest, ConstructorType::BRONZE, part, BronzePart(part));
}

void OpenEquipment(Driver& driver) {
  driver.Tap("equipmentButton");
  // Gives the screen time to appear before a caller goes on to tap or scroll in it.
  driver.Wait(0.3);
}

void RentBarrel(Driver& driver) {
  OpenEquipment(driver);
  // The tab has to be chosen first, because the tap on the action is meant for the barrels and not
  // for the tab shown at opening.
  driver.Tap("barrelsTab");
  driver.Tap("action");
}

void ScrollToResearchedPumps(Driver& driver) {
  OpenEquipment(driver);
  driver.Wheel({360, 700}, -9);
}

// Leaves one research completed and another under way, so that a single picture shows both states.
void StartResearches() {
  ResearchUtils::SetCompleted(ResearchType::PUMP_COWBOY, true);
  ResearchUtils::StartResearch(ResearchType::BARREL_CLICK);
}

void StartJob() { ForgeUtils::StartCreatePart(ConstructorType::BRONZE, PART_00); }

// Initialising this array is what registers the entries, in the order written. The two forge
// entries share the same started job; the finished one also spends 3600 seconds away, so the job's
// time passes before the picture.
const bool kAdded[] = {
    Gallery::Add({.name = "workshop_equipment", .preset = "early", .open = OpenEquipment}),
    Gallery::Add({.name = "workshop_equipment_closed", .open = ScrollToResearchedPumps}),
    Gallery::Add({.name = "workshop_equipment_rented", .open = RentBarrel}),
    Gallery::Add({.name = "workshop_researches",
                  .scene = "laboratory",
                  .open = [](Driver& driver) { driver.Tap("researchesButton"); },
                  .prepare = StartResearches}),
    Gallery::Add({.name = "workshop_forge_dialog",
                  .scene = "forge",
                  .open = [](Driver& driver) { driver.Tap("order"); },
                  .prepare = OwnSomeParts}),
    Gallery::Add({.name = "workshop_forge_working", .scene = "forge", .prepare = StartJob}),
    Gallery::Add({.name = "workshop_forge_finished",
                  .scene = "forge",
                  .open = [](Driver& driver) { driver.Away(3600); },
                  .prepare = StartJob}),
    Gallery::Add({.name = "workshop_constructor",
                  .open = [](Driver&) { Dialogs().ShowConstructorDialog(); },
                  .prepare = OwnSomeParts}),
    Gallery::Add({.name = "workshop_constructor_complete",
                  .open = [](Driver&) { Dialogs().ShowConstructorDialog(); },
                  .prepare = [] { ConstructorUtils::SetAllPartsOwned(ConstructorType::BRONZE); }}),
    Gallery::Add({.name = "workshop_part_new", .open = [](Driver&) { Win(PART_01); }, .prepare = OwnSomeParts}),
    Gallery::Add({.name = "workshop_part_duplicate", .open = [](Driver&) { Win(PART_09); }, .prepare = OwnSomeParts}),
    Gallery::Add({.name = "workshop_part_owned",
                  .open = [](Driver&) { Dialogs().ShowExistingItemWarningDialog()->Setup(BronzePart(PART_00)); }}),
    Gallery::Add({.name = "workshop_compensation",
                  .open = [](Driver&) { Dialogs().ShowCompensationDialog()->Setup(ConstructorType::GOLD); }}),
};

}  // namespace

}  // namespace Korvane::Gushmore
