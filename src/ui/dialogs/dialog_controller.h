#pragma once

#include <vector>

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// Keeps the open dialogs in the order they were shown, and plays their sounds.
class DialogController final : public Tracked {
 public:
  /// Raised with the number of open dialogs after each opening and closing.
  Event<int> OnCountChanged;

  void ShowDialog(const Ref<Dialog>& dialog, const ObjectRef& parent);
  bool HasActiveDialog() const { return !ActiveDialogs().empty(); }
  /// Throws when none is open.
  void CloseTopDialog() const;
  /// Bottom first.
  std::vector<Ref<Dialog>> ActiveDialogs() const;

 private:
  void OnDialogShown(const Ref<Object>& dialog);
  void OnDialogHidden();
  /// Every dialog but the bottom one stands over another.
  void ShadeCoveredDialogs() const;

  std::vector<Ref<Dialog>> _shownDialogs;
};

}  // namespace Korvane::Gushmore
