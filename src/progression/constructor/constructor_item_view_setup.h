#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Image;
struct ConstructorInfoSetup;

/// Lays the parts that the player owns over a constructor's blueprint.
class ConstructorItemViewSetup final : public Component {
 public:
  void Declare(Fields& fields) override;
  void Setup(const ConstructorInfoSetup& infoSetup);
  /// The place of a part, by its index; inactive while the part is missing.
  Ref<Object> Slot(int index) const;

 private:
  Ref<Image> _drawing;
  Ref<Object> _partsParent;
  Template _slotTemplate;
  std::vector<Ref<Image>> _slots;
};

}  // namespace Korvane::Gushmore
