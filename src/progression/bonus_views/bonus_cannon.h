#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/content/data.h"
#include "engine/scene/component.h"
#include "extraction/drops/drop_item_prefabs_container.h"
#include "extraction/drops/drop_pool.h"
#include "progression/bonus_views/bonus_gauge.h"

namespace Korvane::Gushmore {

/// The megapump: a cannon that showers the oil counter with drops while its bonus runs.
class BonusCannon final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Rolls in, unless it is there, and fires for as long as the gauge has time.
  void Launch(const Ref<BonusGauge>& gauge);
  /// The same without the entrance.
  void Resume(const Ref<BonusGauge>& gauge);
  void Stop();

 private:
  void Awake() override;

  void Work(const Ref<BonusGauge>& gauge, const char* entrance, float delay);
  Routine Fire(Ref<BonusGauge> gauge);
  void FireDrop(const Ref<Object>& target);

  Ref<Animator> _animator;
  Ref<Object> _dropPosition;
  Asset<DropItemPrefabsContainer> _drops;
  std::optional<DropPool> _dropItemsPool;
  Job _aiming;
  Job _firing;
  bool _present = false;
};

}  // namespace Korvane::Gushmore
