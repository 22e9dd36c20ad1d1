/*
 * Turns game messages into completed steps. A table pairs each message with the trigger that a
 * step may wait for and a test of the message's contents; when a message arrives, the current step
 * is completed if it waits for that trigger and the test holds. Presses of tutorial buttons come
 * in by a direct call instead. The step is looked up at that moment, so the subscriptions stay the
 * same as the tutorial moves on.
 */
#include "tutorial/controller/tutorial_delegates.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/messaging/messenger.h"
#include "tutorial/controller/tutorial_controller.h"

namespace Korvane::Gushmore {

namespace {

using Key = MessengerKeys;
using Trigger = TASK_PRODUCT_TYPE;

bool Always(const Tutor&, const Bundle&) { return true; }

// The bound is inclusive: with a finish count of 100, a value of 99 leaves the step open and 100
// completes it.
bool ReachesCount(const Tutor& step, const Bundle& message) {
  return message.Get<double>(Key::UPDATED_VALUE) >= step.FinishCount();
}

bool NamesUpgrade(const Tutor& step, const Bundle& message) {
  const LocationUpgradeType wanted = step.GetLocationUpgradeType();
  return wanted == LocationUpgradeType::NONE || message.Get<LocationUpgradeType>(Key::CHANGED_ITEM) == wanted;
}

// Reads the same message field as `NamesLocation` but compares it with the step's purchase
// location, which is set separately from its target location.
bool NamesPurchase(const Tutor& step, const Bundle& message) {
  return message.Get<LocationType>(Key::CHANGED_ITEM) == step.TargetPurchaseLocation();
}

bool NamesLocation(const Tutor& step, const Bundle& message) {
  return message.Get<LocationType>(Key::CHANGED_ITEM) == step.TargetLocationType();
}

bool NamesDialog(const Tutor& step, const Bundle& message) {
  return message.Get<std::string>(Key::CLASS_NAME) == step.TargetDialogClassName();
}

struct Handler {
  Key message;
  Trigger trigger;
  bool (*holds)(const Tutor&, const Bundle&);
};

// clang-format off
constexpr auto kHandlers = std::to_array<Handler>({
    {Key::MONEY_CHANGED,                  Trigger::MONEY,                       ReachesCount},
    {Key::PRODUCTS_CHANGED,               Trigger::COLLECT_OIL,                 ReachesCount},
    {Key::LOCATION_UPGRADE_COUNT_CHANGED, Trigger::LOCATION_UPGRADE_PURCHASE,   NamesUpgrade},
    {Key::MACHINE_UPGRADE_COUNT_CHANGED,  Trigger::MACHINE_UPGRADE,             Always},
    {Key::LOCATION_OPEN_STATE_CHANGED,    Trigger::LOCATION_PURCHASE,           NamesPurchase},
    {Key::BANK_SELLS_COUNT_CHANGED,       Trigger::SELL_OIL,                    Always},
    {Key::CONTRACT_SIGNED,                Trigger::CONTRACT_SIGN,               Always},
    {Key::LOCATION_PURCHASE_WINDOW_OPEN,  Trigger::LOCATION_PURCHASE_MENU_OPEN, NamesLocation},
    {Key::RENT_EQUIPMENT_APPLIED,         Trigger::ACTIVATE_RENT,               Always},
    {Key::CASE_PICKED,                    Trigger::CHEST_PICKED,                Always},
    {Key::CHEST_CHEATED,                  Trigger::CHEST_CHEATED,               Always},
    {Key::MINE_MINIGAME_CLOSED,           Trigger::MINE_GAME_CLOSED,            Always},
    {Key::SKINNED_INFO_READED,            Trigger::CHARACTER_INFO_READED,       Always},
    {Key::DIALOG_OPEN,                    Trigger::DIALOG_OPEN,                 NamesDialog},
    {Key::DIALOG_CLOSED,                  Trigger::DIALOG_CLOSE,                NamesDialog},
    {Key::CASINO_FREE_TICKETS_APPLIED,    Trigger::FREE_TICKETS_APPLIED,        Always},
    {Key::JUNGLE_RUBIES_MINE_BEGIN,       Trigger::RUBIES_MINED_BEGIN,          Always},
    {Key::PUMP_INERACTED,                 Trigger::PUMP_INTERACTION,            Always},
});
// clang-format on

bool WaitsFor(const Ref<Tutor>& step, Trigger trigger) {
  // A step built with a list has `NONE` as its single type, so both places are looked at. An empty
  // step waits for nothing.
  return step && (step->ProductType() == trigger || std::ranges::count(step->ProductTypes(), trigger) > 0);
}

}  // namespace

void TutorialDelegates::SetListening(bool listening) {
  // Asking for the state already held does nothing, so repeated passes of the controller do not
  // register the listeners twice.
  if (std::exchange(_listening, listening) == listening) return;
  if (!listening) return Messenger::RemoveListeners(this);
  for (const Handler& handler : kHandlers) {
    Messenger::AddListener(handler.message, this, [this, handler](const Bundle& message) {
      const Ref<Tutor> step = _tutorialController.CurrentTutor();
      // `WaitsFor` comes first because it also rules out an empty step, which the next test would
      // dereference.
      if (WaitsFor(step, handler.trigger) && handler.holds(*step, message)) _tutorialController.CompleteTutor(step);
    });
  }
}

void TutorialDelegates::OnTutorialButtonPressed(TutorialButtonType button) {
  const Ref<Tutor> step = _tutorialController.CurrentTutor();
  // The highlighted button counts here, not the one that an arrow points at.
  if (WaitsFor(step, Trigger::TUTORIAL_BUTTON_PRESSED) && step->HighlightedButtonType() == button)
    _tutorialController.CompleteTutor(step);
}

}  // namespace Korvane::Gushmore
