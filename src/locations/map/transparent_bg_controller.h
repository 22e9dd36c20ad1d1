#pragma once

#include <map>

#include "engine/scene/component.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

/// Dims the map, with a spotlight on one of the places that open in a way of their own.
class TransparentBgController final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// A location without a mask only dims the map.
  void SetMask(LocationType type);
  void Hide();

 private:
  void Awake() override { ShowOnly(LocationType::NONE); }
  void ShowOnly(LocationType type);

  std::map<LocationType, Ref<Object>> _masks;
};

}  // namespace Korvane::Gushmore
