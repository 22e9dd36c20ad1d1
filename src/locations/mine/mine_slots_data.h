#pragma once

#include <vector>

#include "engine/content/data.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "locations/mine/ground_type.h"

namespace Korvane::Gushmore {

/// The pictures of one kind of ground.
struct MineSlotData {
  GroundType type = GroundType::NONE;
  std::vector<Sprite> sprites;

  void Declare(Fields& fields) { fields("type", type)("sprites", sprites); }
};

/// A table of pictures by kind of ground.
class MineSlotsData final : public DataAsset {
 public:
  void Declare(Fields& fields) override { fields("ground", _grounds); }

  /// One of the kind's pictures at random; empty when it has none.
  Sprite GetSlotSprite(GroundType type) const;

 private:
  std::vector<MineSlotData> _grounds;
};

}  // namespace Korvane::Gushmore
