/*
 * Registers gallery entries that show tutorial moments, each in the scene where it belongs. The
 * work happens while the constants below are initialised: six of them go through one helper that
 * marks a tutorial step as unfinished, and the last opens its dialog directly.
 */
#include "driver/gallery.h"
#include "locations/table/location_type.h"
#include "tutorial/model/tutorial_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

using enum TUTOR_NAME_ID;
using enum TUTOR_BRANCH;

bool AddStep(const char* name, const char* scene, TUTOR_BRANCH branch, TUTOR_NAME_ID step) {
  // The callbacks are handed to the gallery to be run later, so the branch and step are captured
  // by value. A reference would dangle once this function returns.
  return Gallery::Add({.name = name,
                       .scene = scene,
                       .open = [](Driver& driver) { driver.Wait(0.6); },
                       .prepare = [branch, step] { TutorialUtils::SetFinished(branch, step, false); }});
}

const bool kForeman = AddStep("tutorial_foreman", "home", MAIN, MEET_WITH_CHESTS);
const bool kMiner = AddStep("tutorial_miner", "mine", MINE, MEETING_WITH_MINE_MINIGAME);
const bool kRobot = AddStep("tutorial_robot", "map", MAIN, MOVE_TO_CASINO);
const bool kProfessor = AddStep("tutorial_professor", "laboratory", LABORATORY, LABORATORY_WECLOME);
const bool kSmith = AddStep("tutorial_smith", "forge", SMITH, SMITH_WELCOME);
const bool kExplorer = AddStep("tutorial_explorer", "jungle", JUNGLE, JUNGLE_WELCOME);
// Passes the message to the dialog itself instead of reopening a step, so it needs no preparation.
const bool kFriend =
    Gallery::Add({.name = "tutorial_bankers_friend", .scene = "bank", .open = [](Driver&) {
                    Dialogs().ShowTutorialDialog(LocationType::BANK, "bank_better_price_message", 72, nullptr, 0);
                  }});

}  // namespace

}  // namespace Korvane::Gushmore
