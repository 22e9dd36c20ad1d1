#pragma once

#include "core/premium/prem_purchase_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// The picture on the top panel's kit badge.
class VipButton final : public Component {
 public:
  void Declare(Fields& fields) override;

  void SetNoKit();
  /// Throws for an item that is no kit.
  void SetKit(PremPurchaseType type);

 private:
  Sprite _spriteNoKit;
};

}  // namespace Korvane::Gushmore
