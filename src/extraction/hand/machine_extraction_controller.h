#pragma once

#include <cstdint>
#include <optional>

#include "core/grants/prize_type.h"
#include "extraction/drops/drop_item_prefabs_container.h"
#include "extraction/drops/drop_pool.h"
#include "extraction/hand/machine_prefabs_container.h"
#include "extraction/machine_views/machine_view.h"

namespace Korvane::Gushmore {

class PumpPrize;

/// Runs the pump at home: places the active one, credits its drops and rolls the prizes that come with them.
class MachineExtractionController final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Empty while a pump is loading.
  Ref<MachineView> GetActiveMachine() const { return _machineView; }
  bool IsMachineReady() const { return static_cast<bool>(_machineView); }
  void SetActiveMachine(MachineType type);
  /// Reads the oil per drop again.
  void RecalculateExtraction();

  /// Pays for a drop of the pump.
  void DropItem();
  /// Pays for a drop of the second spout, which does not count as a use of the pump.
  void DropSecondItem();
  /// Lets a drop fall that pays nothing.
  void SetupDrop(Vec2 position);

  // Prizes that fly out of the pump and wait for a tap. A `caseType` of `NONE` leaves the grade to chance.
  void DropDiamond();
  void DropChest(PrizeType caseType);
  void DropFirstChest();
  void GetBronzeCase() { DropChest(PrizeType::CaseBronze); }
  void GetSilverCase() { DropChest(PrizeType::CaseSilver); }
  void GetGoldCase() { DropChest(PrizeType::CaseGold); }
  void GetBrilliantCase() { DropChest(PrizeType::CaseBrilliant); }
  /// Drops a chest that was left lying earlier.
  void ReturnChests(PrizeType caseType);
  void ReturnPrizes(PrizeType type, std::int64_t count, PrizeType caseType);
  void CreatePrizeFromDebug(PrizeType caseType) { ReturnChests(caseType); }

  /// Raised each time a pump has been placed.
  Event<> MachineLoaded;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void InstantiateMachine();
  /// Shows the drop and credits the whole part of the amount.
  void PayDrop(double amount, Vec2 spout);

  void CheckDropPrizes();
  void RollChest();
  Ref<PumpPrize> CreatePrize(PrizeType type, PrizeType caseType) const;

  Asset<MachinePrefabsContainer> _machines;
  Asset<DropItemPrefabsContainer> _drops;
  Template _strokeEffect;
  Template _prize;

  MachineType _machineType = MachineType::NONE;
  Ref<MachineView> _machineView;
  Job _load;
  std::optional<DropPool> _dropItemsPool;
  double _machineExtractionValue = 0;
  /// After the very first chest, nothing else distracts from it during that visit.
  bool _closeNextDropping = false;
};

}  // namespace Korvane::Gushmore
