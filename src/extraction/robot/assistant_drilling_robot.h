#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "events/sand_dunes/oil_event_fountain_controller.h"

namespace Korvane::Gushmore {

/// Flies to free slots and drills fountains there. Its model sets the output of all mini pumps.
class AssistantDrillingRobot final : public Component {
 public:
  void Declare(Fields& fields) override { fields("animator", _animator)("sand", _sandEffectParticles); }

  void Setup(LocationType location, const Ref<OilEventFountainController>& fountains);
  /// Does nothing without a free slot.
  void DrillFountain();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine KeepDrilling();
  Routine Drill(OilFountain slot);
  Routine ThrowSand();

  Ref<Animator> _animator;
  Ref<Particles> _sandEffectParticles;

  Ref<OilEventFountainController> _fountainController;
  LocationType _locationType = LocationType::NONE;
  Vec2 _startPos;
  bool _isDrill = false;
};

}  // namespace Korvane::Gushmore
