#pragma once

#include "core/pools/scene_object_pool.h"
#include "extraction/drops/drop_item.h"

namespace Korvane::Gushmore {

/// Drops of one look, which come back by themselves: `pool.Take().DefaultDrop(spout)`.
class DropPool final : public Tracked {
 public:
  DropPool(Template drop, const ObjectRef& parent) : _pool(std::move(drop), parent) {}

  DropItem& Take();
  /// Destroys the waiting drops. Those in flight end with their flight, once the pool is gone.
  void Clear() { _pool.Clear(); }

 private:
  SceneObjectPool _pool;
};

}  // namespace Korvane::Gushmore
