/*
 * Shows the multiplier before and after a reset and runs the caller's action on yes; no only hides
 * the dialog. Whoever opens it passes the action through `Setup`.
 */
#include "core/reset/progress_reset_dialog.h"

#include <utility>

#include "core/reset/progress_reset_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ProgressResetDialog);

void ProgressResetDialog::Declare(Fields& fields) {
  fields("yesButton", _yesButton)("noButton", _noButton);
  fields("currentMultiplier", _currentMultiplier)("nextMultiplier", _nextMultiplier);
}

void ProgressResetDialog::Setup(Action onApplyClicked) { _onApplyClicked = std::move(onApplyClicked); }

void ProgressResetDialog::Apply() {
  // The action is taken out of the member before it runs, so the dialog no longer holds it during
  // the call.
  std::exchange(_onApplyClicked, nullptr)();
  Hide();
}

void ProgressResetDialog::Awake() {
  _yesButton->OnClick.Add(this, &ProgressResetDialog::Apply);
  _noButton->OnClick.Add(this, &ProgressResetDialog::Hide);
  // Both texts are read once, here: after one reset they show x2 and x4, before the first x1 and
  // x2.
  _currentMultiplier->SetText(Concat("x", ProgressResetUtils::GetCurrentMultiplier()));
  _nextMultiplier->SetText(Concat("x", ProgressResetUtils::GetNextMultiplier()));
}

Ref<ProgressResetDialog> OilDialogsContainer::ShowProgressResetDialog() {
  return Open<ProgressResetDialog>("dialogs/ProgressResetDialog");
}

}  // namespace Korvane::Gushmore
