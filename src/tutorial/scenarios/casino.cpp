/*
 * Builds the casino scenario as six steps. After a greeting come two pairs, for tokens and for
 * tickets: one step leads to the button and ends when the dialog opens, and the next ends when a
 * dialog of the same class closes. A last step waits for free tickets to be applied.
 */
#include "tutorial/scenarios/location_branch_containers.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

CasinoBranchContainer::CasinoBranchContainer()
    : IBranchContainer(TUTOR_BRANCH::CASINO, TUTOR_SUBBRANCH::CASINO_SUBBRANCH) {
  Add(Step::CASINO_WELCOME, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::CASINO)
      .SetSkinnedCharacter(Tells(Skin::ROBOT, Side::RIGHT, "help_casino_start"));

  Add(Step::MEET_WITH_TOKENS, Trigger::DIALOG_OPEN)
      .SetDialogClassName("BuyTokensDialog")
      .SetWorkingLocation(Place::CASINO)
      .SetSkinnedCharacter(Asks(Skin::ROBOT, Side::RIGHT, "help_casino_buy_tokens"))
      .LeadToButton(Control::CASINO_TOKENS_BUTTON, Arrow::CASINO_LOCATION_ARROW, Above(120));

  Add(Step::СLOSE_TOKENS_WINDOW, Trigger::DIALOG_CLOSE).SetDialogClassName("BuyTokensDialog");

  // The question dialog is a shared class that the jungle steps also wait for, so its name alone
  // does not tell which question is open.
  Add(Step::MEET_WITH_TICKETS, Trigger::DIALOG_OPEN)
      .SetDialogClassName(kQuestionDialog)
      .SetWorkingLocation(Place::CASINO)
      .SetSkinnedCharacter(Asks(Skin::ROBOT, Side::RIGHT, "help_casino_buy_tickets"))
      .LeadToButton(Control::CASINO_TICKETS_BUTTON, Arrow::CASINO_TOKENS_ARROW, Above(120));

  Add(Step::СLOSE_TICKETS_WINDOW, Trigger::DIALOG_CLOSE).SetDialogClassName(kQuestionDialog);

  // Restarting the laboratory's unlock hangs on the beginning of this step, not on the tickets
  // being applied.
  Add(Step::MEET_WITH_FREE_TICKETS, Trigger::FREE_TICKETS_APPLIED)
      .SetWorkingLocation(Place::CASINO)
      .SetTutorialArrow(Arrow::CASINO_FREE_TICKETS_ARROW, Control::CASINO_FREE_TICKETS_BUTTON, {{-70, 150}}, true)
      .SetOnBeginCallback([] { RestartUnlock(Place::LABORATORY); });
}

}  // namespace Korvane::Gushmore
