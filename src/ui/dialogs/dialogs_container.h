#pragma once

#include "engine/content/template.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/dialogs/dialog_text.h"

namespace Korvane::Gushmore {

class ThreeButtonDialog;
class Toast;

/// A scene's layers above the game: dialogs, the toast, the progress overlay and the tutorial's three.
class DialogsContainer : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Makes a dialog from its template, lets `setUp(dialog)` prepare it, and shows it.
  template <class T, class SetUp>
  Ref<T> Open(const std::string& templateName, SetUp setUp) {
    const Ref<T> dialog = Make<T>(templateName);
    try {
      setUp(*dialog);
    } catch (...) {
      // Left standing, it would cover the game with no way to close it.
      dialog->GetObject()->Destroy();
      throw;
    }
    ShowDialog(dialog);
    return dialog;
  }
  template <class T>
  Ref<T> Open(const std::string& templateName) {
    return Open<T>(templateName, [](T&) {});
  }

  /// An instance on the dialogs' layer that does not count as an open dialog.
  template <class T>
  Ref<T> Make(const std::string& templateName) const {
    return Template(templateName).Instantiate<T>(_parent);
  }
  void ShowDialog(const Ref<Dialog>& dialog) { _dialogController.ShowDialog(dialog, _parent); }

  bool HasActiveDialog() const { return _dialogController.HasActiveDialog(); }
  /// Closes the top dialog; false when there is none.
  bool OnBackKey();
  DialogController& GetDialogsController() { return _dialogController; }

  /// The handler takes the number of open dialogs.
  void AddCountChangeListener(Callback<int> handler) { _dialogController.OnCountChanged.Add(std::move(handler)); }
  void RemoveCountChangeListener(const Tracked* owner) { _dialogController.OnCountChanged.RemoveAll(owner); }

  // The layers, bottom first.
  Ref<Object> GetSecondParentRectTransform() const { return _secondParent; }
  Ref<Object> GetParentRectTransform() const { return _parent; }
  Ref<Object> GetTutorialRectTransform() const { return _tutorial; }
  Ref<Object> GetDublicatedButtonsRectTransform() const { return _dublicatedButtons; }
  Ref<Object> GetPointersRectTransform() const { return _pointers; }

  /// Chain `RemoveHideArea` or `AddHiddenHandler` on the result where they are wanted.
  Ref<ThreeButtonDialog> ShowTwoButtonsDialog(const DialogText& title, const DialogText& message, Action onPositive,
                                              Action onNegative = nullptr);
  Ref<ThreeButtonDialog> ShowOneButtonDialog(const DialogText& title, const DialogText& message, Action onOk = nullptr);

  /// Takes the place of the toast on screen. `onHide` runs when it goes; without `seconds` the template's time holds.
  void ShowToast(const DialogText& text, const DialogText& title, Action onHide = nullptr,
                 std::optional<float> seconds = std::nullopt);

  /// Covers the screen and takes all input until `HideProgress`.
  void ShowProgress();
  void HideProgress();
  bool IsProgressShown() const { return static_cast<bool>(_progressLayout); }

 private:
  Ref<Object> _secondParent;
  Ref<Object> _parent;
  Ref<Object> _tutorial;
  Ref<Object> _dublicatedButtons;
  Ref<Object> _pointers;
  Template _commonDialogTemplate;
  Template _progressTemplate;
  Template _toastTemplate;

  DialogController _dialogController;
  Ref<Object> _progressLayout;
  Ref<Toast> _currentToast;
};

}  // namespace Korvane::Gushmore
