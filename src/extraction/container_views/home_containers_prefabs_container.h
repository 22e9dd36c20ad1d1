#pragma once

#include <vector>

#include "core/catalogue/kind_row.h"
#include "engine/content/data.h"
#include "engine/content/template.h"
#include "extraction/containers/home_container_type.h"

namespace Korvane::Gushmore {

/// The template of each kind of home barrel.
class HomeContainersPrefabsContainer final : public DataAsset {
 public:
  void Declare(Fields& fields) override { fields("barrel", _barrels); }

  /// The template of the first pair of this kind; null when there is none.
  const Template* GetBarrelReference(HomeContainerType type) const;

 private:
  using BarrelPrefabsStruct = KindRow<HomeContainerType, Template, "template">;

  std::vector<BarrelPrefabsStruct> _barrels;
};

}  // namespace Korvane::Gushmore
