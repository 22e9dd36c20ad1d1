#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "progression/bonuses/bonuses.h"

namespace Korvane::Gushmore {

class AutoTapping;
class BonusCannon;
class BonusDrone;
class BonusGauge;

/// Runs the bonuses at home: grants them from their buttons, resumes them with the scene and saves what is left.
class BonusController final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Presses the button of `AUTO`, `DRONE` or `MEGAPUMP`, video and all.
  void StartBonusFromDebug(Bonuses bonus);
  /// Starts one of the same three without a video.
  void StartBonusAnimation(Bonuses bonus);
  /// Takes over a bonus whose time somebody else has just saved, such as a prize.
  void TakeOver(Bonuses bonus);

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override { SaveTimeLeft(); }

  /// Makes gauges, effects and flags agree with the time that each bonus has left.
  void UpdateState();
  void UpdateMultiplier();
  void SaveTimeLeft() const;
  void FollowSave();
  std::array<Ref<BonusGauge>, 4> Gauges() const { return {_x2Gauge, _autoGauge, _cannonGauge, _droneGauge}; }

  void SetupX2();
  void OnX2();
  void OnStartAuto();
  void Grant(Bonuses bonus);
  void GrantForVideo(Bonuses bonus, const char* placement);
  void HideOffers() const;

  void UseX2Bonus();
  void UseAutoExec();
  void UseDroneExec();
  void UseMegapumpExec();
  void UseMoney();

  void StopX2();
  void StopAuto();
  void StopDrone();
  void StopMegapump();

  Ref<Button> _x2Button;
  Ref<Button> _autoButton;
  Ref<Button> _droneButton;
  Ref<Button> _cannonButton;
  Ref<Button> _moneyButton;

  Ref<BonusGauge> _x2Gauge;
  Ref<BonusGauge> _autoGauge;
  Ref<BonusGauge> _droneGauge;
  Ref<BonusGauge> _cannonGauge;

  Ref<AutoTapping> _autoTapping;
  Ref<BonusDrone> _drone;
  Ref<BonusCannon> _cannon;
};

}  // namespace Korvane::Gushmore
