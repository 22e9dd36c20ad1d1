#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/render/particles.h"
#include "extraction/drops/drop_item_prefabs_container.h"
#include "extraction/drops/drop_pool.h"
#include "extraction/fountains/oil_fountain_settings.h"
#include "locations/table/location_type.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// The small pump on a fountain. Until its time is up it pays once a second: golden oil in the dunes, oil elsewhere.
class MiniPumpController final : public Component, public IPointerClickHandler {
 public:
  static constexpr float kFullScale = 0.5F;

  void Declare(Fields& fields) override;

  void Init(LocationType location, const Fountain& fountain, int pumpIndex);
  /// A step that would reach the full scale is left to `SetupPump`.
  void GrowPump(float scaleMod);
  /// Sets the pump working until this UTC instant.
  void SetupPump(Ticks end);
  /// Stops the pump and frees its slot.
  void ResetPumpActivity();
  /// For developers: takes ten minutes off the countdown.
  void Kill() const { _countdownTimer->AppendTicks(-10 * kTicksPerMinute); }

  bool IsWorking() const { return _isPumpExtract; }
  /// The golden oil of a second.
  std::int64_t ExtractionValue() const;
  std::int64_t GetXHoursExtract(int hoursCount) const;

  void OnPointerClick(const PointerEvent& event) override;

  /// Raised again when the work is extended.
  Event<> OnPumpActive;
  Event<> OnPumpDeactivate;

 private:
  void Awake() override;

  Routine Extract();
  void Pay() const;
  void PlayUpgradeParticle();
  bool IsExtended() const;

  Asset<DropItemPrefabsContainer> _drops;
  Ref<CountdownTimer> _countdownTimer;
  Ref<Object> _timerPanel;
  Ref<Object> _boostIcon;
  Ref<Object> _dropPos;
  Ref<Particles> _upgradeParticle;

  std::optional<DropPool> _dropItemsPool;
  Fountain _fountain;
  LocationType _locationType = LocationType::NONE;
  int _pumpIndex = 0;
  bool _isPumpExtract = false;
};

}  // namespace Korvane::Gushmore
