/*
 * Lays out the stretch of the main tutorial that leads from the upgrades dialog, through hiring a
 * pump worker, to pumping, the auto bonus and the first sale of oil. AddPump does nothing but
 * declare: an Add pairs a step with the trigger it waits for, and the callbacks hold the work for
 * its beginning and its completion. Two notices span several steps: UPGRADE_PUMP is set when the
 * menu step begins and settled by the purchase, EARN_MONEY is set at the wait for pumping and
 * settled by the sale. A step that settles a notice therefore depends on the earlier one that set
 * it.
 */
#include "core/wallet/counter_manager.h"
#include "engine/scene/scenes.h"
#include "extraction/upgrades/machine_upgrade.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "extraction/upgrades_dialog/machine_upgrade_item_view.h"
#include "locations/scene/common_location_controller.h"
#include "progression/bonus_views/bonus_appear.h"
#include "tutorial/pointers/tutorial_presenter.h"
#include "tutorial/scenarios/main_branch_container.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

namespace {

// Shared by the finger animation over the pump and the pointer at the contract button.
constexpr double kHintDelay = 3;
// The least that TopUpMoney leaves in the wallet, with one unit added on top when it has to pay
// in.
constexpr double kMoneyForDesert = 150;

// Picks the first pump worker row whose price the wallet covers; a price equal to the balance
// still counts. It is handed to the presenter as a function, so rows and money are looked at when
// it is called, not when the steps are declared.
DialogControl WorkerRow() {
  for (const auto& row : Scenes::FindAll<MachineUpgradeItemView>()) {
    if (row->GetUpgrade().type == MachineUpgradeType::PUMP_WORKER &&
        CanPay(MachineUpgradeUtils::GetPrice(row->GetUpgrade())))
      return {row->GetObject(), &row->GetButton()};
  }
  // An empty control means that no worker is on the list or none can be paid for.
  return {};
}

void OfferAutoBonus() {
  for (const auto& bonus : Scenes::FindAll<BonusAppear>()) {
    // Stops at the first AUTO bonus, so a second one in the scene stays untouched; with none
    // there, nothing happens.
    if (bonus->GetBonusType() == Bonuses::AUTO) return bonus->ShowBonusFromDebug(true);
  }
}

void TopUpMoney() {
  const double money = Context::Wallet().GetCounterValue(CounterType::MONEY);
  // Pays in just the shortfall plus one: 100 becomes 151 by adding 51, while a balance of 150 or
  // more is left alone.
  if (money < kMoneyForDesert) Context::Wallet().AppendCounterValue(CounterType::MONEY, kMoneyForDesert - money + 1);
}

}  // namespace

void MainBranchContainer::AddPump() {
  Add(Step::OPEN_UPGRADE_MACHINE_MENU, Trigger::DIALOG_OPEN)
      .SetDialogClassName(kUpgradesDialog)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::RIGHT, "help_face9_5"))
      .LeadToButton(Control::MACHINE_MENU_BUTTON, Arrow::MACHINE_MENU_ARROW, Above(120))
      .SetOnBeginCallback([this] {
        Open(Feature::EXTENSION_MACHINES_UPGRADES);
        _noticeController.SetNotice(TaskType::UPGRADE_PUMP);
        // Report sends the names in list order, so the contract chapter is closed before the pump
        // shop one starts.
        Report({"tutor_contract_home_complete", "tutor_contract_complete", "tutor_pump_shop_start",
                "tutor_pump_shop_button_start", "tutor_pump_shop_button_complete"});
      });

  Add(Step::PURCHASE_FIRST_MACHINE_UPGRADE, Trigger::MACHINE_UPGRADE)
      .SetOnBeginCallback([this] {
        _presenter.PointInDialog({.dialog = kUpgradesDialog, .find = WorkerRow});
        Report({"tutor_pump_shop_upgrade_start"});
      })
      .SetOnCompleteCallback([this] { _noticeController.SetTaskCompleted(TaskType::UPGRADE_PUMP); });

  Add(Step::CLOSE_UPGRADE_MACHINE_MENU, Trigger::DIALOG_CLOSE)
      .SetDialogClassName(kUpgradesDialog)
      .SetOnBeginCallback([this] { PointAtCloseButton(); });

  Add(Step::APPLY_YOUR_KNOWLEDGE, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Tells(Skin::HOME, Side::LEFT, "help_face_apply_your_knowledge"))
      .SetOnBeginCallback([] {
        // The purchase is reported here, once the player is being spoken to again, and not in the
        // completion of the purchase step.
        Report({"tutor_pump_shop_upgrade_complete", "tutor_pump_shop_complete"});
      });

  Add(Step::WAITING_TO_PUMP_INTERACTION, Trigger::PUMP_INTERACTION)
      .SetWorkingLocation(Place::HOME)
      .SetOnBeginCallback([this] {
        _noticeController.SetNotice(TaskType::EARN_MONEY);
        _presenter.StartFingerAnimation(kHintDelay);
        Report({"tutor_money_start"});
      })
      .SetOnCompleteCallback([] {
        // With no current location there is no scene to tidy: the animation is not stopped and
        // EXTENSION_BONUS_AUTO is not opened.
        if (CurrentLocation() == Place::NONE) return;
        TutorialPresenter::StopFingerAnimation();
        Open(Feature::EXTENSION_BONUS_AUTO);
      });

  Add(Step::MEETING_WITH_AUTO, Trigger::TUTORIAL_BUTTON_PRESSED)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::LEFT, "help_face_try_auto"))
      .LeadToButton(Control::AUTO_BONUS_BUTTON, Arrow::AUTO_BONUS_ARROW, Above(125))
      .SetOnBeginCallback([] {
        // Brings up the bonus that the arrow of this step leads to.
        OfferAutoBonus();
        Report({"tutor_money_auto_start"});
      })
      .SetOnCompleteCallback([] {
        Open(Feature::EXTENSION_BONUSES);
        Open(Feature::EXTENSION_X2);
      });

  Add(Step::INTERACT_WITH_CONTRACT, Trigger::SELL_OIL)
      .SetWorkingLocation(Place::HOME)
      .SetOnBeginCallback([this] {
        // Away from HOME both the pointer and the report are skipped. At HOME a missing contract
        // button costs only the pointer; the report still goes out.
        if (CurrentLocation() != Place::HOME) return;
        if (const auto contract = _presenter.Buttons().GetTutorialButton(Control::CONTRACT_BUTTON))
          _presenter.PointAt(contract->GetObject(), Below(125), kHintDelay);
        // The reports know this event by a name with a Cyrillic letter.
        Report({"tutor_money_auto_\u0441omplete"});
      })
      .SetOnCompleteCallback([this] {
        UnfadeContractButton();
        // Runs after the sale, so the shortfall is worked out from a balance that the step itself
        // no longer waits on.
        TopUpMoney();
        _noticeController.SetNoticeCompleted(TaskType::EARN_MONEY);
      });
}

}  // namespace Korvane::Gushmore
