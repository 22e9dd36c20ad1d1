#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/content/data.h"
#include "engine/render/sprite.h"
#include "engine/text/term.h"
#include "progression/constructor/constructor_part_type.h"
#include "progression/constructor/constructor_type.h"

namespace Korvane::Gushmore {

/// The picture of one part.
struct ConstructorPartInfoSetup {
  void Declare(Fields& fields);

  ConstructorPartType type{};
  Sprite preview;
  /// The picture's centre in the assembled pump, from the pump's foot.
  Vec2 position;
};

/// How one constructor is shown: its name, its blueprint, and the parts that cover the blueprint.
struct ConstructorInfoSetup {
  void Declare(Fields& fields);
  /// Empty for a part without a picture.
  Sprite GetPartSprite(ConstructorPartType part) const;

  ConstructorType type{};
  Term name;
  Sprite drawing;
  Vec2 drawingPosition;
  /// In the order of `ConstructorUtils::GetPartType`.
  std::vector<ConstructorPartInfoSetup> parts;
};

/// The names and pictures of the six constructors.
class ConstructorViewSetup final : public DataAsset {
 public:
  static const ConstructorViewSetup& Shipped();

  void Declare(Fields& fields) override;
  int GetSize() const { return static_cast<int>(_constructors.size()); }
  const ConstructorInfoSetup& Get(int index) const { return _constructors.at(index); }
  const ConstructorInfoSetup& Get(ConstructorType type) const;

 private:
  std::vector<ConstructorInfoSetup> _constructors;
};

}  // namespace Korvane::Gushmore
