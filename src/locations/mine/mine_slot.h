#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "locations/mine/mine_slots_data.h"

namespace Korvane::Gushmore {

class MineTresure;
class Particles;

/// One cell of the shaft.
class MineSlot final : public Component {
 public:
  /// From a cell's centre to its neighbour's.
  static constexpr float kPitch = 0.95F;

  /// The cell at or straight below a point of the world; empty when anything else comes first.
  static Ref<MineSlot> At(Vec2 point);

  void Declare(Fields& fields) override;

  GroundType SlotGroundType() const { return _groundType; }
  bool IsDug() const { return _groundType == GroundType::DESTROYED; }
  bool IsDark() const { return _groundType == GroundType::DARK; }
  /// Empty unless something has come out of this cell and is still there.
  const Ref<MineTresure>& Tresure() const { return _tresure; }
  /// The cell so many steps to the right and up; empty beyond the shaft.
  Ref<MineSlot> Neighbour(Vec2 steps) const { return At(Self().Position() + steps * kPitch); }

  void SetSlotType(GroundType type);
  void SetRandomGround();
  void SetLight(bool lit) { _light->SetActive(lit); }
  void BreakSlot(bool isExplosion);
  /// Blows up, or only lights, the nine cells about this one. False, with nothing done, unless this one is dug out.
  bool SelectSlotsBigDynamite(bool destroy);

 private:
  void CreateTresure();
  void LightFuse();
  void DestroyGround(bool isExplosion);

  Asset<MineSlotsData> _slotsData;
  Ref<Object> _light;
  Ref<Particles> _dust;
  Ref<Particles> _rubble;
  Color _explosionColor;
  Color _hitColor;
  Template _tresureTemplate;
  GroundType _groundType = GroundType::NONE;
  Ref<MineTresure> _tresure;
};

}  // namespace Korvane::Gushmore
