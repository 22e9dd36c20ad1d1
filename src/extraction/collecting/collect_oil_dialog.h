#pragma once

#include <cstdint>

#include "extraction/containers/container_type.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class Image;
class ScaleTouchButton;

/// Shows what a container holds, and offers a video that triples it.
class CollectOilDialog final : public Dialog {
 public:
  /// Takes 2 once the bonus has been earned, else 1.
  using PositiveHandler = Callback<std::int64_t>;

  void Declare(Fields& fields) override;
  void Setup(PositiveHandler handler, ContainerType type);

 private:
  void Update() override { ShowAmounts(); }

  void ShowAmounts();
  Routine CountDown();
  void SetOkReady(bool ready);
  void ViewVideo();
  void OnVideoWatched();
  void ApplyBonus();
  void ApplyCollect();

  Ref<Image> _dialogIcon;
  Ref<Text> _oilCount;
  Ref<Text> _oilResultCount;
  Ref<Text> _bonusCounter;
  Ref<Object> _x3Applyed;
  Ref<Object> _x3Offer;
  Ref<Button> _x3Btn;
  Ref<Button> _okBtn;
  Ref<ScaleTouchButton> _okBtnTouch;
  Ref<Object> _okText;
  Ref<Text> _timer;
  /// Fills over the countdown.
  Ref<Image> _okCharge;
  int _okBtnDelay = 4;

  ContainerType _type = ContainerType::NONE;
  PositiveHandler _onApply;
  Job _countdown;
  bool _hasBonus = false;
};

}  // namespace Korvane::Gushmore
