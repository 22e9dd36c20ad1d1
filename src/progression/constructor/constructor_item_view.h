#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class ConstructorItemViewSetup;
class Text;
struct ConstructorInfoSetup;

/// One constructor's page: its name, its parts so far, and what its pump is good for.
class ConstructorItemView final : public Component {
 public:
  void Declare(Fields& fields) override;
  void Setup(const ConstructorInfoSetup& infoSetup);

 private:
  Ref<Text> _title;
  Ref<Object> _extractionBonusParent;
  Ref<Text> _extractionBonusText;
  Ref<Object> _diamondBonusParent;
  Ref<Text> _diamondBonusText;
  Ref<Text> _partsCountText;
  Ref<ConstructorItemViewSetup> _itemViewSetup;
};

}  // namespace Korvane::Gushmore
