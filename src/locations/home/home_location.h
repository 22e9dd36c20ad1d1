#pragma once

#include "engine/content/template.h"
#include "engine/widgets/button.h"
#include "locations/scene/location_base.h"

namespace Korvane::Gushmore {

/// Home's own script: the equipment button, the flyer, and the offers and questions that greet the player there.
class HomeLocation final : public LocationBase {
 public:
  static constexpr const char* FIRST_TIME_SPECIAL_OFFERS_SHOWN = "FIRST_TIME_SPECIAL_OFFERS_SHOWN";

  void Declare(Fields& fields) override;
  void Init(const Ref<OilDialogsContainer>& dialogsContainer,
            const Ref<CommonLocationController>& locationController) override;

  void ShowCustomItemsDialog();
  /// Opens the daily wheel in a moment, if it is due and nothing else is on screen by then.
  void CallSpin();
  void CreateFlyFirstTime() { _fly.Instantiate(); }
  void CreateFlyFromDebug() { StartFlyDelayed(0); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override;

  void TryShowCompensation();
  void TryShowDailyWheel();
  void TryRequestNotificationDialog();
  void TryShowSpecialFirstTime();
  void StartFly();
  void StartFlyDelayed(float seconds);

  Ref<Button> _customPumpsButton;
  Template _fly;
  float _flyDelay = 15;
};

}  // namespace Korvane::Gushmore
