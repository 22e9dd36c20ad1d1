/*
 * Tracks open dialogs by adding its own handlers to each before showing it. Those handlers play
 * the sound, update the list, redo the shading and then report the count, while `ActiveDialogs`
 * filters the list at every reading.
 */
#include "ui/dialogs/dialog_controller.h"

#include <stdexcept>

#include "core/audio/play_sound.h"

namespace Korvane::Gushmore {

void DialogController::ShowDialog(const Ref<Dialog>& dialog, const ObjectRef& parent) {
  if (dialog->Visible()) return;
  dialog->AddShownHandler({this, &DialogController::OnDialogShown});
  dialog->AddHiddenHandler({this, &DialogController::OnDialogHidden});
  dialog->Show(parent, dialog->TypeName());
  // Set after `Show`, because a change of parent there keeps the world placement, which can leave
  // a different local scale and position.
  dialog->GetObject()->SetScale(1);
  dialog->GetObject()->SetLocalPosition({});
}

void DialogController::CloseTopDialog() const {
  // A copy, so the list may change while `Hide` calls back into `OnDialogHidden`.
  const auto dialogs = ActiveDialogs();
  if (dialogs.empty()) throw std::out_of_range("No dialog is open");
  dialogs.back()->Hide();
}

std::vector<Ref<Dialog>> DialogController::ActiveDialogs() const {
  auto dialogs = _shownDialogs;
  // One that was destroyed without being hidden must not keep the back key busy.
  std::erase_if(dialogs, [](const Ref<Dialog>& dialog) {
    return !dialog || !dialog->Visible() || dialog->GetObject()->IsDestroyed();
  });
  return dialogs;
}

void DialogController::OnDialogShown(const Ref<Object>& dialog) {
  PlaySound("dialog_open");
  _shownDialogs.push_back(dialog->Get<Dialog>());
  ShadeCoveredDialogs();
  OnCountChanged.Invoke(static_cast<int>(ActiveDialogs().size()));
}

void DialogController::OnDialogHidden() {
  PlaySound("dialog_close");
  // The dialog being hidden is already invisible, so the filter drops it whatever its place:
  // closing the middle one of three leaves two.
  _shownDialogs = ActiveDialogs();
  ShadeCoveredDialogs();
  OnCountChanged.Invoke(static_cast<int>(_shownDialogs.size()));
}

void DialogController::ShadeCoveredDialogs() const {
  const auto dialogs = ActiveDialogs();
  // All are set anew, because closing the bottom dialog makes the next one the bottom. With three
  // open, index 0 gets false, 1 and 2 get true.
  for (std::size_t index = 0; index < dialogs.size(); ++index) dialogs[index]->SetOverAnotherDialog(index > 0);
}

}  // namespace Korvane::Gushmore
