#pragma once

#include <map>
#include <vector>

#include "core/pools/scene_object_pool.h"

namespace Korvane::Gushmore {

/// Hands out a list's rows, and keeps those that are not in use switched off.
class RowPools final {
 public:
  /// A row in use.
  struct Row {
    Template sample;
    Ref<Object> object;
  };

  /// An active instance of `sample` below `parent`.
  Row Obtain(const Template& sample, const ObjectRef& parent);
  void Free(const Row& row);

 private:
  std::map<std::string, SceneObjectPool> _pools;
};

}  // namespace Korvane::Gushmore
