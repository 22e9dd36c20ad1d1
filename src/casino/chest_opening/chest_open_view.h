#pragma once

#include <cstddef>
#include <vector>

#include "casino/chests/chest_type.h"
#include "casino/prizes/prize.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

/// An open chest of one grade: it rolls the prizes into its cells and grants them.
class ChestOpenView final : public Component {
 public:
  void Declare(Fields& fields) override;

  ChestType Type() const { return _chestType; }
  /// The prizes are owed from this moment.
  void SetPrizes();
  /// Grants whatever has not been granted yet.
  void GetPrizes();

 private:
  void Awake() override;

  void GrantPrizes();
  void ShowStock();
  void ShowPrizesMoving();
  Routine OpenNext();
  bool IsCovered() const;
  bool HasNext() const;

  ChestType _chestType = ChestType::BRONZE;
  Ref<Object> _chest;
  Ref<Button> _getButton;
  /// Only the diamond chest has these three.
  Ref<Button> _getNextButton;
  Ref<Object> _countObject;
  Ref<Text> _countText;
  std::vector<Ref<Prize>> _prizes;
  std::vector<Action> _grants;
  std::size_t _landedCount = 0;
};

}  // namespace Korvane::Gushmore
