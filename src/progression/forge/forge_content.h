#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "progression/constructor/constructor_part_type.h"
#include "progression/constructor/constructor_type.h"

namespace Korvane::Gushmore {

class ForgeScroll;

/// The strip of one constructor's parts, the missing ones first, and the order for the selected one.
class ForgeContent final : public Component {
 public:
  void Declare(Fields& fields) override;
  void Setup(ConstructorType constructor);
  /// True when a job has started, or the shortage dialog that can start one has opened.
  bool StartCreateDetail();

 private:
  Template _entryTemplate;
  Ref<ForgeScroll> _forgeScroll;
  ConstructorType _constructor{};
  std::vector<ConstructorPartType> _details;
};

}  // namespace Korvane::Gushmore
