/*
 * Adds the opening of the main branch: greet the player, collect the first oil, go to the bank,
 * sell it and return home. Notices are set when a task begins and completed when its trigger has
 * been met, sometimes a step or more later. In the bank, two steps share the state of the exit
 * button: one locks it and a later one unlocks it, so they have to stay paired.
 */
#include "engine/scene/scenes.h"
#include "locations/bank/bank_location.h"
#include "locations/scene/common_location_controller.h"
#include "tutorial/pointers/tutorial_presenter.h"
#include "tutorial/scenarios/main_branch_container.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

namespace {

// The bank button is also the way out of the bank. If it is not registered at the moment, nothing
// changes.
void SetBankExitOpen(TutorialButtonsContainer& buttons, bool open) {
  if (const auto exit = buttons.GetTutorialButton(Control::BANK_BUTTON)) exit->GetButton()->SetInteractable(open);
}

void ShowBestRate(bool shown) {
  const auto bank = Scenes::Find<BankLocation>();
  // There is no bank in the scene when a step begins or completes elsewhere, so there is no helper
  // to switch.
  if (!bank) return;
  bank->SetHighRateHelper(shown);
  if (shown) bank->GetHighestRate();
}

}  // namespace

void MainBranchContainer::AddFirstSale() {
  Add(Step::FIRST_GREETING_AT_HOME_LOCATION, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Tells(Skin::HOME, Side::LEFT, "help_face1.1"))
      .SetOnCompleteCallback([] { Report({"tutor_pump_start"}); });

  // Ten collections complete the step. They are counted by the trigger, apart from the finger
  // hint, which is only an aid.
  Add(Step::COLLECT_FIRST_10_OIL, Trigger::COLLECT_OIL)
      .SetFinishCount(10)
      .SetWorkingLocation(Place::HOME)
      .SetOnBeginCallback([this] {
        // Away from home there is no pump to point a finger at, so both the hint and the notice
        // are skipped.
        if (CurrentLocation() != Place::HOME) return;
        // The report goes out when the player takes over from the finger, not when the ten have
        // been collected.
        _presenter.StartFingerAnimation(0, Action::Unowned([] { Report({"tutor_pump_complete"}); }));
        _noticeController.SetNotice(TaskType::COLLECT_10_OIL);
      })
      .SetOnCompleteCallback([this] { _noticeController.SetTaskCompleted(TaskType::COLLECT_10_OIL); });

  // Ends on the tap itself, without waiting for the bank to appear; the next step has the bank as
  // its working location.
  Add(Step::FIRST_GOING_TO_BANK, Trigger::TUTORIAL_BUTTON_PRESSED)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::LEFT, "help_face4"))
      .LeadToButton(Control::BANK_BUTTON, Arrow::BANK_ARROW, Above(120))
      .SetOnBeginCallback([this] {
        Open(Feature::EXTENSION_BANK);
        _noticeController.SetNotice(TaskType::SELL_10_OIL);
        Report({"tutor_bank_start", "tutor_bank_button_start"});
      });

  Add(Step::FIRST_BANK_VISITING, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::BANK)
      .SetSkinnedCharacter(Tells(Skin::BANK, Side::LEFT, "help_face6"))
      .SetOnBeginCallback([this] {
        if (CurrentLocation() != Place::BANK) return;
        // Keeps the player from leaving before the sale. It is undone two steps later, when the
        // oil has been sold.
        SetBankExitOpen(_presenter.Buttons(), false);
        ShowBestRate(true);
        Report({"tutor_bank_button_complete", "tutor_bank_course_start"});
      });

  Add(Step::FIRST_SELLING_10_OIL_LISTENER, Trigger::SELL_OIL)
      .SetWorkingLocation(Place::BANK)
      .SetOnCompleteCallback([this] {
        // Switches off the rate helper that the step before switched on.
        ShowBestRate(false);
        _noticeController.SetTaskCompleted(TaskType::SELL_10_OIL);
      });

  Add(Step::AFTER_FIRST_OIL_SELLING, Trigger::LOCATION_TRANSITION)
      .SetTargetLocationType(Place::HOME)
      .SetWorkingLocation(Place::BANK)
      .SetSkinnedCharacter(Asks(Skin::BANK, Side::LEFT, "help_face8"))
      .LeadToButton(Control::BANK_BUTTON, Arrow::BANK_ARROW, Above(120))
      .SetOnBeginCallback([this] {
        // Must come before the player is sent home, as the button pointed at is the one that was
        // locked. Away from the bank there is no lock to undo.
        if (CurrentLocation() == Place::BANK) SetBankExitOpen(_presenter.Buttons(), true);
        // This notice is for the next stage, where buying the barrel completes it.
        _noticeController.SetNotice(TaskType::BUY_BARREL);
        Report({"tutor_bank_home_start"});
      });
}

}  // namespace Korvane::Gushmore
