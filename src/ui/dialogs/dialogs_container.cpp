/*
 * Opens the common dialogs and keeps the toast and the progress overlay, each made from a template
 * named in the content. Dialogs go through `Open` to the `DialogController`, which orders and
 * counts them. The toast and the overlay bypass it, so the back key handled here does not close
 * them.
 */
#include "ui/dialogs/dialogs_container.h"

#include "ui/dialogs/three_button_dialog.h"
#include "ui/dialogs/toast.h"

namespace Korvane::Gushmore {

void DialogsContainer::Declare(Fields& fields) {
  fields("secondParent", _secondParent)("parent", _parent);
  fields("tutorial", _tutorial)("dublicatedButtons", _dublicatedButtons)("pointers", _pointers);
  fields("commonDialog", _commonDialogTemplate)("progress", _progressTemplate)("toast", _toastTemplate);
}

bool DialogsContainer::OnBackKey() {
  // Checked first because `CloseTopDialog` throws on an empty list.
  if (!HasActiveDialog()) return false;
  _dialogController.CloseTopDialog();
  return true;
}

Ref<ThreeButtonDialog> DialogsContainer::ShowTwoButtonsDialog(const DialogText& title, const DialogText& message,
                                                              Action onPositive, Action onNegative) {
  // Capturing by reference is enough, since `Open` runs the set-up before it returns. The
  // one-button form relies on this too.
  return Open<ThreeButtonDialog>(_commonDialogTemplate.Name(), [&](ThreeButtonDialog& dialog) {
    dialog.SetTitle(title).SetMessage(message).SetNeutralEnabled(false);
    dialog.AddPositiveHandler(onPositive).AddNegativeHandler(onNegative);
  });
}

Ref<ThreeButtonDialog> DialogsContainer::ShowOneButtonDialog(const DialogText& title, const DialogText& message,
                                                             Action onOk) {
  return Open<ThreeButtonDialog>(_commonDialogTemplate.Name(), [&](ThreeButtonDialog& dialog) {
    // One dialog class serves both forms: here only the neutral button stays, while the two-button
    // form switches off just that one.
    dialog.SetTitle(title).SetMessage(message).SetPositiveEnabled(false).SetNegativeEnabled(false);
    dialog.AddNeutralHandler(onOk);
  });
}

void DialogsContainer::ShowToast(const DialogText& text, const DialogText& title, Action onHide,
                                 std::optional<float> seconds) {
  // The old toast's action may show yet another.
  while (const auto old = std::exchange(_currentToast, nullptr)) old->Hide();
  _currentToast = _toastTemplate.Instantiate<Toast>(_parent);
  _currentToast->Show(text, title, std::move(onHide), seconds);
}

void DialogsContainer::ShowProgress() {
  // Calls are not counted: after two calls to `ShowProgress`, a single `HideProgress` takes the
  // overlay away.
  if (!_progressLayout) _progressLayout = _progressTemplate.Instantiate(this);
}

void DialogsContainer::HideProgress() {
  // Clearing the reference first makes `IsProgressShown` false at once, and a second call finds
  // nothing to destroy.
  if (const auto overlay = std::exchange(_progressLayout, nullptr)) overlay->Destroy();
}

}  // namespace Korvane::Gushmore
