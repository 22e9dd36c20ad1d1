#pragma once

#include <vector>

#include "casino/games/casino_dialog.h"
#include "casino/prizes/prize.h"
#include "casino/wheel/wheel_place.h"
#include "core/audio/voice.h"

namespace Korvane::Gushmore {

/// One spin of the wheel of fortune: the free one of the day, or one for a casino ticket.
class WheelDialog final : public CasinoDialog {
 public:
  void Declare(Fields& fields) override;

  void Setup(WheelPlace place);
  /// Does nothing while the wheel spins, and takes a prize that waits.
  void Hide() override;

 private:
  enum class State { Idle, Spinning, Won, Over };

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnStartPressed();
  void StartTurn();
  void ShowWin();
  void ShowLoss();
  void TakePrize();
  void FlyPrize() const;

  Ref<Button> _startButtonBottom;
  Ref<Text> _startCaption;
  Ref<Object> _wheel;
  /// One for each of `WheelUtils::kSectors`.
  std::vector<Ref<Prize>> _prizes;
  Ref<Object> _prizeParent;
  Ref<Image> _prizeIcon;
  Ref<Text> _prizeAmountText;
  Ref<Object> _priceParent;
  Ref<Object> _dailyCaption;
  Ref<Object> _looseToast;
  Template _prizeMoving;
  int _turnNumbers = 5;
  float _turnTime = 4;
  Ease _wheelEase = Ease::OutCubic;

  WheelPlace _place = WheelPlace::Casino;
  State _state = State::Idle;
  Ref<Prize> _endPrize;
  Action _grant;
  Voice _wheelSound;
};

}  // namespace Korvane::Gushmore
