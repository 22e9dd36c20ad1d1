/*
 * Adds the desert stage in nine steps: go to the map, buy the desert, travel there, set up the oil
 * truck from the list of upgrades, and return home. The notice follows the player through three
 * tasks: buying the desert, buying the truck and returning. Some steps set a notice that an
 * earlier step has already set, so it is right even if the branch is taken up in the middle.
 */
#include "locations/scene/common_location_controller.h"
#include "locations/table/locations_container.h"
#include "tutorial/pointers/tutorial_presenter.h"
#include "tutorial/scenarios/main_branch_container.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

namespace {

// Also false while the game starts and no location is current yet.
bool IsAtHome() { return CurrentLocation() == Place::HOME; }

// Compares with the money of the moment on each call, so the curtain that asks it can return once
// the player has earned enough.
bool CannotAffordDesert() { return !CanPay(static_cast<double>(LocationsContainer::Get(Place::DESERT).price.Value())); }

}  // namespace

void MainBranchContainer::AddDesert() {
  // Both helpers are copied into the steps' callbacks and so outlive this method. They capture the
  // container, which owns those steps and therefore outlives them.
  const auto noticeTruck = [this] { _noticeController.SetNotice(TaskType::PURCHASE_DESERT_OILTRUCK); };
  // Completes the notice only if it is still the current one. The purchase itself normally
  // completes it, and by then another task may have taken its place.
  const auto dropTruckNotice = [this] {
    if (_noticeController.GetCurrentTask() == TaskType::PURCHASE_DESERT_OILTRUCK)
      _noticeController.SetNoticeCompleted(TaskType::PURCHASE_DESERT_OILTRUCK);
  };

  Add(Step::FIRST_GOING_TO_MAP, Trigger::LOCATION_TRANSITION)
      .SetTargetLocationType(Place::MAP)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::LEFT, "help_map"))
      .LeadToButton(Control::MAP_BUTTON, Arrow::MAP_ARROW, Above(120))
      .SetOnBeginCallback([this] {
        Open(Feature::EXTENSION_MAP);
        Open(Feature::EXTENSION_BAD_COURSES);
        // Set again by the next step and completed only when the desert is bought.
        _noticeController.SetNotice(TaskType::BUY_DESERT_ENABLE);
        Report({"tutor_money_complete", "tutor_desert_start", "tutor_desert_step1_start"});
      });

  Add(Step::PURCHASE_DESERT_FROM_SHEIH, Trigger::LOCATION_PURCHASE)
      .SetTargetPurcaseLocation(Place::DESERT)
      .SetWorkingLocation(Place::MAP)
      .SetSkinnedCharacter(Asks(Skin::SHEIH, Side::LEFT, "help_desert_appear"))
      .LeadToButton(Control::DESERT_LOCATION_BUTTON, Arrow::DESERT_LOCATION_ARROW, Above(100))
      .SetOnBeginCallback([this] {
        _noticeController.SetNotice(TaskType::BUY_DESERT_ENABLE);
        // The step can begin away from the map. The notice above is still set then, but the
        // curtain is left alone and nothing is reported.
        if (CurrentLocation() != Place::MAP) return;
        // A player who has spent the money must be free to go and earn more.
        _presenter.Curtain().HideWhile(CannotAffordDesert);
        Report({"tutor_desert_step1_complete", "tutor_desert_step2_start"});
      })
      .SetOnCompleteCallback([this] { _noticeController.SetNoticeCompleted(TaskType::BUY_DESERT_ENABLE); });

  // Has neither a working location nor a pointer: the player finds the way alone, and arrival is
  // what opens the features below.
  Add(Step::FIRST_DESERT_VISITIING, Trigger::LOCATION_TRANSITION)
      .SetTargetLocationType(Place::DESERT)
      .SetOnBeginCallback(noticeTruck)
      .SetOnCompleteCallback([] {
        Open(Feature::AFTER_TUTOR);
        Open(Feature::EXTENSION_RATE_GAME);
        Open(Feature::EXTENSION_TASKS);
        Report({"tutor_desert_step2_complete", "tutor_desert_complete"});
      });

  // The arrow only shows the button. The step ends when the message has been read, not when the
  // button is tapped.
  Add(Step::MEET_WITH_DESERT, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::DESERT)
      .SetSkinnedCharacter(Tells(Skin::HOME, Side::RIGHT, "help_desert_first_visiting"))
      .LeadToButton(Control::AUTO_EXTRACTION_VIEW_BUTTON, Arrow::AUTO_EXTRACTION_VIEW_ARROW, Below(150))
      .SetOnBeginCallback([noticeTruck] {
        noticeTruck();
        Report({"tutor_location_start", "tutor_location_step1_start"});
      });

  Add(Step::SETUP_DESERT_OILTRUCK_MENU, Trigger::DIALOG_OPEN)
      .SetDialogClassName(kUpgradesDialog)
      .SetWorkingLocation(Place::DESERT)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::RIGHT, "help_desert_setup_oiltruck"))
      .LeadToButton(Control::BARREL_MENU_BUTTON, Arrow::BARREL_MENU_ARROW, Above(120))
      .SetOnBeginCallback([noticeTruck] {
        // The barrel stage opens this feature too; here it is asked for again before the player is
        // led to the menu.
        Open(Feature::EXTENSION_BARREL_UPGRADES);
        noticeTruck();
        Report({"tutor_location_step1_complete", "tutor_location_step2_start"});
      });

  Add(Step::SETUP_DESERT_OILTRUCK, Trigger::LOCATION_UPGRADE_PURCHASE)
      .SetLocationUpgradeType(LocationUpgradeType::DESERT_BARREL)
      .SetWorkingLocation(Place::DESERT)
      .SetOnBeginCallback([this] {
        // Waits for an affordable row, as at home, but for the desert's own barrel upgrade.
        PointAtUpgrade(LocationUpgradeType::DESERT_BARREL);
        Report({"tutor_location_step2_complete", "tutor_location_step3_start"});
      })
      .SetOnCompleteCallback([this] { _noticeController.SetNoticeCompleted(TaskType::PURCHASE_DESERT_OILTRUCK); });

  // Nothing is left for the helper to do if the purchase has already completed the notice.
  Add(Step::SETUP_DESERT_OILTRUCK_MENU_CLOSE, Trigger::DIALOG_CLOSE)
      .SetDialogClassName(kUpgradesDialog)
      .SetOnBeginCallback([this] { PointAtCloseButton(); })
      .SetOnCompleteCallback(dropTruckNotice);

  // A player who is already at home has no need of being told to go back, which is what the
  // dependency tests.
  Add(Step::COMEBACK_TO_HOME, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::DESERT)
      .SetSkinnedCharacter(Tells(Skin::HOME, Side::LEFT, "help_face9_7"))
      .SetCustomDependency(IsAtHome)
      .SetOnBeginCallback([] {
        Report({"tutor_location_step3_complete", "tutor_location_complete"});
      })
      .SetOnCompleteCallback(dropTruckNotice);

  // Arrival at home ends the step, and the dependency covers a player who is there before it
  // begins.
  Add(Step::COMEBACK_TO_HOME_LISTENER, Trigger::LOCATION_TRANSITION)
      .SetTargetLocationType(Place::HOME)
      .SetCustomDependency(IsAtHome)
      .SetOnBeginCallback([this] { _noticeController.SetNotice(TaskType::RETURN_TO_HOME); })
      .SetOnCompleteCallback([this] {
        _noticeController.SetNoticeCompleted(TaskType::RETURN_TO_HOME);
        // Comes after the completion above, so that the return is still completed as a task before
        // the rest are cleared.
        _noticeController.RemoveAllTaskSilent();
      });
}

}  // namespace Korvane::Gushmore
