/*
 * Registers the scene's dialog container for `Dialogs()` and opens the styled confirmations. Every
 * styled form works in two steps: `Open` makes the dialog, sets its words, buttons and handlers
 * and shows it, then `Setup` applies the style, picture and value to the dialog already on screen.
 * The two-button forms share the first step through `OpenQuestion` and differ only in what they
 * hand to `Setup`.
 */
#include "ui/dialogs/oil_dialogs_container.h"

#include "core/boot/in_game_services_handler.h"
#include "ui/dialogs/beautiful_three_button_dialog.h"

namespace Korvane::Gushmore {

namespace {

// One template serves the one-button and the two-button forms; the set-up switches off the buttons
// that a form does not want.
constexpr const char* kStyledDialog = "dialogs/beautiful_tree_buttons_dialog";
// Used by the numeric one-button form in place of `kValueSize`, so its value is set at 80 instead
// of 55.
constexpr float kPrizeValueSize = 80;

}  // namespace

GUSHMORE_COMPONENT(OilDialogsContainer);

// Asks the services handler at each call and keeps nothing, so a container bound later is the one
// that callers get.
OilDialogsContainer& Dialogs() { return *InGameServicesHandler::Instance().OilDialogsContainer(); }

// Until this has run, `Dialogs()` cannot return this container, so code that runs earlier in the
// scene must not count on it.
void OilDialogsContainer::Awake() { InGameServicesHandler::Instance().BindOilDialogsContainer(this); }

bool OilDialogsContainer::IsDialogActive() const {
  // Looks at what stands on the layers and not at the controller's list, so an instance from
  // `Make` that was never shown as a dialog counts here, though `HasActiveDialog` ignores it.
  return !GetParentRectTransform()->Children().empty() || !GetTutorialRectTransform()->Children().empty();
}

// The styled forms apply their style once the dialog is up.

Ref<BeautifulThreeButtonDialog> OilDialogsContainer::ShowBeautifulTwoButtonsDialog(
    Style style, const Sprite& titleIcon, const DialogText& title, const DialogText& message, std::int64_t value,
    Action onPositive, Action onNegative) {
  const auto dialog = OpenQuestion(title, message, std::move(onPositive), std::move(onNegative));
  // The size of the number is fixed in this form; only the form without a picture lets the caller
  // choose it.
  dialog->Setup(style, value, titleIcon, kValueSize, kMessageSize);
  return dialog;
}

Ref<BeautifulThreeButtonDialog> OilDialogsContainer::ShowBeautifulTwoButtonsDialog(
    Style style, const Sprite& titleIcon, const DialogText& title, const DialogText& message,
    const std::string& valueText, Action onPositive, Action onNegative) {
  const auto dialog = OpenQuestion(title, message, std::move(onPositive), std::move(onNegative));
  // The caller's text takes the place of the number, and no sizes are passed along with it.
  dialog->Setup(style, valueText, titleIcon, false);
  return dialog;
}

Ref<BeautifulThreeButtonDialog> OilDialogsContainer::ShowBeautifulTwoButtonsDialog(
    Style style, const DialogText& title, const DialogText& message, Action onPositive, std::int64_t value,
    float valueSize, Action onNegative, float messageSize) {
  const auto dialog = OpenQuestion(title, message, std::move(onPositive), std::move(onNegative));
  // The empty braces stand for the picture. A call with only style, title, message and action,
  // like the exit question in `NativeButtons`, arrives here with value 0, value size 55 and
  // message size 18.
  dialog->Setup(style, value, {}, valueSize, messageSize);
  return dialog;
}

Ref<BeautifulThreeButtonDialog> OilDialogsContainer::ShowBeautifulOneButtonDialog(Style style, const Sprite& titleIcon,
                                                                                  const DialogText& title,
                                                                                  const DialogText& message,
                                                                                  std::int64_t value, Action onAds,
                                                                                  bool isAds, bool isNeutralActive) {
  const auto dialog = Open<BeautifulThreeButtonDialog>(kStyledDialog, [&](BeautifulThreeButtonDialog& shown) {
    // Positive and negative are off whatever the arguments, so with `isNeutralActive` false none
    // of the three buttons is enabled.
    shown.SetTitle(title).SetMessage(message).SetPositiveEnabled(false).SetNegativeEnabled(false);
    // `onAds` is attached whether or not `isAds` is set; the flag goes only to
    // `SetNeutralAdsButton`.
    shown.SetNeutralEnabled(isNeutralActive).SetNeutralAdsButton(isAds).AddNeutralAdsHandler(onAds);
  });
  dialog->Setup(style, value, titleIcon, kPrizeValueSize, kMessageSize);
  return dialog;
}

Ref<BeautifulThreeButtonDialog> OilDialogsContainer::ShowBeautifulOneButtonDialog(Style style, const Sprite& titleIcon,
                                                                                  const DialogText& title,
                                                                                  const DialogText& message,
                                                                                  const std::string& valueText,
                                                                                  Action onOk) {
  const auto dialog = Open<BeautifulThreeButtonDialog>(kStyledDialog, [&](BeautifulThreeButtonDialog& shown) {
    shown.SetTitle(title).SetMessage(message).SetPositiveEnabled(false).AddNeutralHandler(onOk);
  });
  dialog->Setup(style, valueText, titleIcon, true);
  return dialog;
}

Ref<BeautifulThreeButtonDialog> OilDialogsContainer::OpenQuestion(const DialogText& title, const DialogText& message,
                                                                  Action onPositive, Action onNegative) {
  // Both actions are attached before the dialog is shown. If the set-up throws, `Open` destroys
  // the instance and passes the exception on, so the caller never reaches its `Setup`.
  return Open<BeautifulThreeButtonDialog>(kStyledDialog, [&](BeautifulThreeButtonDialog& dialog) {
    dialog.SetTitle(title).SetMessage(message).SetNeutralEnabled(false);
    dialog.AddPositiveHandler(onPositive).AddNegativeHandler(onNegative);
  });
}

}  // namespace Korvane::Gushmore
