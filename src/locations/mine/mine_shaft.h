#pragma once

#include <deque>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "locations/mine/mine_row.h"

namespace Korvane::Gushmore {

/// The rows of the digging game: it reveals them, scrolls them and keeps them saved.
class MineShaft final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// From the top.
  const std::deque<Ref<MineRow>>& Rows() const { return _rows; }
  /// Gives ground to every dark cell that touches a dug one.
  void CheckDarkGrounds();
  /// Puts out every highlight.
  void ResetSlots();

 private:
  void Start() override;
  void OnDisable() override { SaveRows(); }
  void OnApplicationPause(bool paused) override;

  void SpawnRows();
  void SaveRows() const;
  void CheckNeedRowUp();
  void RowsUp();
  void ResortRows();

  Template _rowTemplate;
  int _rowsCount = 8;
  float _step = 0.955F;
  Ref<Object> _movingBackground;
  /// The height after which the background's picture repeats.
  float _backgroundPeriod = 1;
  std::deque<Ref<MineRow>> _rows;
  bool _scrolling = false;
};

}  // namespace Korvane::Gushmore
