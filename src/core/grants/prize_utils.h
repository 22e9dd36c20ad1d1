#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/grants/prize_type.h"

namespace Korvane::Gushmore {

class Sprite;
enum class ConstructorPartType : int;
enum class ConstructorPlace : int;
enum class ConstructorType : int;

/// Credits rewards of any kind.
class PrizeUtils final {
 public:
  /// Does nothing for the types that their own features credit.
  static void ApplyPrize(PrizeType type, std::int64_t amount, std::string_view channel = "PrizeUtils");
  /// Opens the item dialog, which saves the part or pays a ruby for a duplicate. Defined beside that dialog.
  static void ApplyPrize(ConstructorPlace place, ConstructorType consType, ConstructorPartType partType,
                         const Sprite& consIcon);
  /// The tag of the counter that the prize's icons fly to.
  static std::string GetTagByPrizeType(PrizeType type);
};

}  // namespace Korvane::Gushmore
