#pragma once

#include "core/pools/pool.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A pool of instances of one template. Callers switch an object on after `Obtain` and off before `Free`.
class SceneObjectPool final : public Pool<Ref<Object>> {
 public:
  SceneObjectPool() = default;
  SceneObjectPool(Template source, const ObjectRef& parent, int max = INT_MAX)
      : Pool(max), _template(std::move(source)), _parent(parent) {}

 private:
  Ref<Object> NewObject() override { return _template.Instantiate(_parent); }
  void Destroy(const Ref<Object>& poolObject) override { poolObject->Destroy(); }

  Template _template;
  Ref<Object> _parent;
};

}  // namespace Korvane::Gushmore
