#pragma once

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/dialogs/dialog.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// Shows how long the cactus pump or barrel is still rented for.
class RentDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;
  void Setup(bool isBarrel);

 private:
  Sprite _barrel;
  Sprite _pump;
  Ref<Image> _equipmentIcon;
  Ref<CountdownTimer> _timer;
  Ref<Text> _bodyText;
  Ref<Button> _okButton;
};

}  // namespace Korvane::Gushmore
