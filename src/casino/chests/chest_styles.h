#pragma once

#include <vector>

#include "casino/chests/chest_type.h"
#include "engine/base/geometry.h"
#include "engine/content/data.h"
#include "engine/render/sprite.h"
#include "engine/text/term.h"

namespace Korvane::Gushmore {

/// How one grade of chest is shown.
struct ChestStyle {
  void Declare(Fields& fields);

  ChestType type = ChestType::NONE;
  Term name;
  Term contents;
  Color color;
  Sprite icon;
  Sprite picture;
  Sprite ribbon;
};

/// The looks of the four grades.
class ChestStyles final : public DataAsset {
 public:
  /// From `data/chests/styles.xml`. Throws for `NONE`.
  static const ChestStyle& Of(ChestType type);

  void Declare(Fields& fields) override { fields("chest", _styles); }

 private:
  std::vector<ChestStyle> _styles;
};

}  // namespace Korvane::Gushmore
