#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Orders the inventory's rows: grades in stock first, and the diamond chest always last.
class ChestsListView final : public Component {
 public:
  void Declare(Fields& fields) override { fields("anchors", _anchors); }

 private:
  void OnEnable() override;
  void Start() override { Sort(); }
  void OnDisable() override;

  void Sort();

  std::vector<Ref<Object>> _anchors;
};

}  // namespace Korvane::Gushmore
