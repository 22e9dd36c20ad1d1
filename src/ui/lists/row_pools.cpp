/*
 * Rows are borrowed from one pool per template name and are active only while borrowed.
 */
#include "ui/lists/row_pools.h"

namespace Korvane::Gushmore {

RowPools::Row RowPools::Obtain(const Template& sample, const ObjectRef& parent) {
  // Only the first request for a name uses `parent` to build its pool; later ones reuse that pool.
  const Ref<Object> object = _pools.try_emplace(sample.Name(), sample, parent).first->second.Obtain();
  object->SetActive(true);
  return {sample, object};
}

void RowPools::Free(const Row& row) {
  if (!row.object) return;
  row.object->SetActive(false);
  _pools.at(row.sample.Name()).Free(row.object);
}

}  // namespace Korvane::Gushmore
