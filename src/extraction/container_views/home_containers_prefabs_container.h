#pragma once

#include <vector>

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
  struct BarrelPrefabsStruct {
    void Declare(Fields& fields) { fields("type", type)("template", source); }

    HomeContainerType type = HomeContainerType::NONE;
    Template source;
  };

  std::vector<BarrelPrefabsStruct> _barrels;
};

}  // namespace Korvane::Gushmore
