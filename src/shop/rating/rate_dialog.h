#pragma once

#include <vector>

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class RateNumber;
class Slider;

enum class RateResult { CLOSE, OK, LATER };

/// Asks whether the player likes the game, and then for one to five stars.
class RateDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;

  /// Leaving without a rating, in whatever way, postpones the question.
  void Hide() override;

 private:
  void Start() override;

  void ShowSecondPage(bool second);
  void OnSliderMoved(float value);
  void ShowStars();
  void Finish(RateResult result);

  Ref<Object> _firstDialog;
  Ref<Object> _secondDialog;
  Ref<Button> _okButton;
  Ref<Button> _rateButton;
  Ref<Button> _laterButton;
  Ref<Button> _laterCloseButton;
  Ref<Slider> _slider;
  std::vector<Ref<RateNumber>> _stars;
  std::vector<Ref<RateNumber>> _numbers;
  int _userRate = 0;
};

}  // namespace Korvane::Gushmore
