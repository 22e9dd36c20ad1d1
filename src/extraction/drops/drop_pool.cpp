/*
 * Lends out drops that return to the pool when their flight ends.
 */
#include "extraction/drops/drop_pool.h"

namespace Korvane::Gushmore {

DropItem& DropPool::Take() {
  const Ref<Object> object = _pool.Obtain();
  DropItem& drop = *object->Get<DropItem>();
  // Set on every loan, since `Reset` forgets it.
  drop.OnDropCompleted = {this, [this, object] { _pool.Free(object); }};
  return drop;
}

}  // namespace Korvane::Gushmore
