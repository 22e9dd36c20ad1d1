#pragma once

#include <string_view>

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// Takes diamonds, one for one, in place of a scarce currency.
class DiamondTopUpDialog : public Dialog {
 public:
  void Declare(Fields& fields) override;

  /// `onPositive` runs only after the diamonds have been charged.
  void Setup(double diamondsNeed, Action onPositive);

 private:
  /// What the wallet is told that the diamonds were spent on.
  virtual std::string_view Place() const = 0;

  void Pay();

  Ref<Button> _okButton;
  Ref<Text> _diamondsAmount;
  double _diamondsNeed = 0;
  Action _onPositiveClicked;
};

/// Tops up the laboratory's chips.
class NoChipsDialog final : public DiamondTopUpDialog {
  std::string_view Place() const override { return "not_enough_chops_compensation"; }
};

/// Tops up rubies.
class NoRubiesDialog final : public DiamondTopUpDialog {
  std::string_view Place() const override { return "not_enough_rubies_compensation"; }
};

}  // namespace Korvane::Gushmore
