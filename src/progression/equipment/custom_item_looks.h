#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/content/data.h"
#include "engine/render/sprite.h"
#include "engine/text/term.h"
#include "extraction/machines/barrel_effect.h"
#include "progression/equipment/custom_item_state.h"

namespace Korvane::Gushmore {

/// How a row of the equipment shop looks in each state, and the icon of each effect.
class CustomItemLooks final : public DataAsset {
 public:
  struct State {
    void Declare(Fields& fields);

    CustomItemState type{};
    Sprite icon;
    Term text;
    Color textColor;
    /// Empty for a row without a frame.
    Sprite frame;
    Sprite buttonImage;
    /// May be empty.
    Sprite buttonIcon;
    Term buttonText;
  };

  void Declare(Fields& fields) override;
  const State& StateParams(CustomItemState state) const;
  const Sprite& EffectIcon(BarrelEffect effect) const;

 private:
  struct DescriptionIcon {
    void Declare(Fields& fields);

    BarrelEffect type{};
    Sprite icon;
  };

  std::vector<State> _states;
  std::vector<DescriptionIcon> _descriptionIcons;
};

}  // namespace Korvane::Gushmore
