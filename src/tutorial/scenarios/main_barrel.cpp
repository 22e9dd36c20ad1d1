/*
 * Adds the barrel stage to the main branch: open the list of upgrades, buy the barrel, close the
 * list, then look at the fill percentage and the statistics. A feature is opened at the beginning
 * of the step that leads to its button. Reports are chained, so the beginning of one step often
 * reports the end of the one before.
 */
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "extraction/container_views/home_container_view.h"
#include "extraction/container_views/home_container_view_controller.h"
#include "tutorial/pointers/tutorial_presenter.h"
#include "tutorial/scenarios/main_branch_container.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

namespace {

// Null means "not yet": Exhibit goes on asking until it gets an object. Readiness is tested first
// because the label is reached through the active container.
Ref<Object> FillPercentage() {
  const auto barrels = Scenes::Find<HomeContainerViewController>();
  return barrels && barrels->IsBarrelReady() ? barrels->ActiveContainer()->PercentLabel()->GetObject() : nullptr;
}

}  // namespace

void MainBranchContainer::AddBarrel() {
  Add(Step::OPEN_UPGRADE_BARRELS_MENU, Trigger::DIALOG_OPEN)
      .SetDialogClassName(kUpgradesDialog)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::RIGHT, "help_face8_5"))
      .LeadToButton(Control::BARREL_MENU_BUTTON, Arrow::BARREL_MENU_ARROW, Above(120))
      .SetOnBeginCallback([] {
        Open(Feature::EXTENSION_BARREL_UPGRADES);
        Report({"tutor_bank_home_complete", "tutor_bank_complete", "tutor_barrelShop_start",
                "tutor_barrelShop_button_start"});
      });

  Add(Step::PURCHASE_CONTAINER, Trigger::LOCATION_UPGRADE_PURCHASE)
      .SetLocationUpgradeType(LocationUpgradeType::BARREL_BARREL)
      .SetWorkingLocation(Place::HOME)
      .SetOnBeginCallback([this] {
        // The pointer waits for a row that the player can pay for, so nothing is pointed at while
        // the money is short.
        PointAtUpgrade(LocationUpgradeType::BARREL_BARREL);
        Report({"tutor_barrelShop_button_complete", "tutor_barrelShop_upgrade_start"});
      })
      .SetOnCompleteCallback([this] { _noticeController.SetTaskCompleted(TaskType::BUY_BARREL); });

  Add(Step::CLOSE_UPGRADE_BARRELS_MENU, Trigger::DIALOG_CLOSE)
      .SetDialogClassName(kUpgradesDialog)
      .SetOnBeginCallback([this] {
        // The open list is looked up once, as the step begins; if it is already closed there is no
        // arrow.
        PointAtCloseButton();
        Report({"tutor_barrelShop_upgrade_complete"});
      });

  Add(Step::MEET_WITH_BARREL_PROGRESS, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Tells(Skin::HOME, Side::RIGHT, "help_barrel_percent"))
      .SetOnBeginCallback([this] {
        _presenter.Exhibit(FillPercentage, Above(85));
        Report({"tutor_barrelShop_complete"});
      });

  Add(Step::MEET_WITH_STATISTIC, Trigger::DIALOG_OPEN)
      .SetDialogClassName("StatisticsDialog")
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::RIGHT, "help_statistic"))
      .LeadToButton(Control::STATISTIC_BUTTON, Arrow::STATISTIC_ARROW, Below(125))
      .SetOnBeginCallback([] {
        Open(Feature::EXTENSION_STATISTIC);
        Report({"tutor_statistics_start"});
      });

  // Holds the branch until the statistics are closed; the next stage then reports them as complete
  // when it begins.
  Add(Step::STATISTIC_WINDOW_CLOSED_LISTENER, Trigger::DIALOG_CLOSE).SetDialogClassName("StatisticsDialog");
}

}  // namespace Korvane::Gushmore
