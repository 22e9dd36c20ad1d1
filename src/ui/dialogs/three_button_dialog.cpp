/*
 * Wires the buttons found in the template to four events and fills in the texts. A click reaches
 * its On...Clicked method; for all but the advert button that calls Answer, which logs the name,
 * raises the event and hides the dialog. The setters return the dialog, so that a caller can set
 * it up in one chain.
 */
#include "ui/dialogs/three_button_dialog.h"

#include "engine/base/log.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ThreeButtonDialog);

void ThreeButtonDialog::Declare(Fields& fields) {
  Dialog::Declare(fields);
  fields("message", _txtMessage)("positiveButton", _positiveButton)("negativeButton", _negativeButton);
  fields("neutralButton", _neutralButton)("neutralAds", _neutralAds);
}

void ThreeButtonDialog::Start() {
  Dialog::Start();
  // The method is virtual, so a subclass that overrides it receives this click without wiring the
  // button again.
  if (_positiveButton) _positiveButton->OnClick.Add(this, &ThreeButtonDialog::OnPositiveClicked);
  if (_neutralButton) _neutralButton->OnClick.Add(this, &ThreeButtonDialog::OnNeutralClicked);
  if (_negativeButton) _negativeButton->OnClick.Add(this, &ThreeButtonDialog::OnNegativeClicked);
  if (_neutralAds) _neutralAds->OnClick.Add(this, &ThreeButtonDialog::OnNeutralAdsClicked);
}

ThreeButtonDialog& ThreeButtonDialog::SetTitle(const DialogText& title) {
  title.WriteTo(*Title());
  return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetMessage(const DialogText& message) {
  message.WriteTo(*_txtMessage);
  return *this;
}

ThreeButtonDialog& ThreeButtonDialog::RemoveHideArea() {
  DisableHideArea();
  return *this;
}

ThreeButtonDialog& ThreeButtonDialog::Offer(const Ref<Button>& button, bool offered) {
  // A missing button is passed over, so callers need not know which template is in use.
  if (button) button->SetActive(offered);
  return *this;
}

ThreeButtonDialog& ThreeButtonDialog::Listen(Event<>& answer, Action handler) {
  answer.Add(std::move(handler));
  return *this;
}

ThreeButtonDialog& ThreeButtonDialog::Forget(Event<>& answer, const Tracked* owner) {
  answer.RemoveAll(owner);
  return *this;
}

void ThreeButtonDialog::Answer(const Event<>& answer, const char* name) {
  // The tag is not the class name; search the log for this one.
  Log::Info("[CommonDialogController] {}", name);
  answer.Invoke();
  Hide();
}

}  // namespace Korvane::Gushmore
