#pragma once

#include <vector>

#include "core/premium/prem_purchase_type.h"
#include "engine/base/geometry.h"
#include "engine/content/data.h"
#include "engine/render/sprite.h"
#include "engine/text/term.h"

namespace Korvane::Gushmore {

/// What one of an item's amounts counts.
struct PremSlot {
  void Declare(Fields& fields);

  Sprite icon;
  Term caption;
};

/// How the contents of one kind of item are described.
struct PremContents {
  void Declare(Fields& fields);

  std::vector<PremPurchaseType> types;
  std::vector<PremSlot> slots;
  Color color;
  Term addedText;
  /// Where the title of the item's page would misname it.
  Term title;
  /// Only for a pack of one thing, such as diamonds.
  Term heading;
};

/// The descriptions of the premium items' contents.
class PremContentsSetup final : public DataAsset {
 public:
  /// An item that is not listed is described as the first kind.
  static const PremContents& Of(PremPurchaseType type);
  void Declare(Fields& fields) override;

 private:
  std::vector<PremContents> _kinds;
};

}  // namespace Korvane::Gushmore
