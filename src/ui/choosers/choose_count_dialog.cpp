/*
 * Joins an amount dialog's buttons to the count view on its object and hands the chosen rate and
 * count to one handler. Show arms the dialog, Accept and Hide disarm it, so one showing gives at
 * most one answer.
 */
#include "ui/choosers/choose_count_dialog.h"

#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ChooseCountDialog);

void ChooseCountDialog::Declare(Fields& fields) {
  Dialog::Declare(fields);
  fields("acceptButton", _acceptButton)("cancelButton", _cancelButton);
}

void ChooseCountDialog::Awake() { CountView()->OnCountChanged.Add(this, &ChooseCountDialog::OnCountChanged); }

void ChooseCountDialog::Start() {
  Dialog::Start();
  _acceptButton->OnClick.Add(this, &ChooseCountDialog::Accept);
  if (_cancelButton) _cancelButton->OnClick.Add(this, &ChooseCountDialog::Hide);
}

void ChooseCountDialog::Show(const ObjectRef& parent, const std::string& className) {
  Dialog::Show(parent, className);
  _active = true;
}

void ChooseCountDialog::Hide() {
  _active = false;
  Dialog::Hide();
}

ChooseCountDialog& ChooseCountDialog::Setup(float rate, std::int64_t minCount, std::int64_t maxCount,
                                            ChooseCountView::ResultValueCalculator calculator) {
  // The view's Setup ends by raising its event, so once Awake has run, OnCountChanged is called
  // from here too.
  CountView()->Setup(rate, minCount, maxCount, std::move(calculator));
  return *this;
}

ChooseCountDialog& ChooseCountDialog::SetApplyHandler(ApplyHandler onApply) {
  _onApply = std::move(onApply);
  return *this;
}

void ChooseCountDialog::Accept() {
  // Disarms before the handler runs, so a second click on accept ends here.
  if (!std::exchange(_active, false)) return;
  _onApply(CountView()->Rate(), CountView()->Count());
  Hide();
}

}  // namespace Korvane::Gushmore
