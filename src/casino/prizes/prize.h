#pragma once

#include <cstdint>
#include <string>

#include "core/grants/prize_type.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "progression/constructor/constructor_part_type.h"
#include "progression/constructor/constructor_place.h"
#include "progression/constructor/constructor_type.h"

namespace Korvane::Gushmore {

/// A cell that shows one prize and knows how to grant it.
class Prize final : public Component {
 public:
  void Declare(Fields& fields) override { fields("icon", _icon)("amount", _amountText)("partBadge", _partBadge); }

  /// For a constructor part this also draws which part it is.
  void SetPrize(PrizeType type, std::int64_t amount, bool showConsIcon);
  /// From now on the player is owed the prize, whatever becomes of the cell. The result grants it, at most once.
  [[nodiscard]] Action Owe(ConstructorPlace place, const std::string& channel) const;

  Ref<Image> Icon() const { return _icon; }
  std::int64_t Amount() const { return _amount; }
  PrizeType Type() const { return _type; }

 private:
  void DrawPart();

  Ref<Image> _icon;
  Ref<Text> _amountText;
  /// Says what a constructor part is, since a wheel or a button alone does not.
  Ref<Object> _partBadge;
  PrizeType _type = PrizeType::NONE;
  std::int64_t _amount = 0;
  ConstructorType _consType{};
  ConstructorPartType _partType{};
  Sprite _consIcon;
};

}  // namespace Korvane::Gushmore
