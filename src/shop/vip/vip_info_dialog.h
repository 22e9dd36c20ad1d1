#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// The advantage of VIP that a panel stresses.
GUSHMORE_ENUM(InfoType, Manual, Auto, Tax, Ads, Chests)

/// A panel of VIP's advantages, with the one that matters in this location shown large.
class VipInfoDialog final : public Component {
 public:
  void Declare(Fields& fields) override;

  void SetActiveInfo(InfoType type);
  /// Stresses the chests, wherever the player is.
  void OpenInChests();

 private:
  struct Block {
    void Declare(Fields& fields);

    InfoType type = InfoType::Manual;
    Ref<Object> small;
    Ref<Object> big;
  };

  void Start() override;

  std::vector<Block> _blocks;
  bool _setChests = false;
};

}  // namespace Korvane::Gushmore
