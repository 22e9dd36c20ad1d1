#pragma once

#include <vector>

#include "casino/chest_opening/chest_open_view.h"

namespace Korvane::Gushmore {

/// Holds the open views of all grades.
class ChestOpenPanel final : public Component {
 public:
  void Declare(Fields& fields) override { fields("views", _views); }

  /// Shows the grade's view with freshly rolled prizes.
  Ref<ChestOpenView> Setup(ChestType type);

 private:
  std::vector<Ref<ChestOpenView>> _views;
};

}  // namespace Korvane::Gushmore
