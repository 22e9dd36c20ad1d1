/*
 * Gathers the whole subtree below the object for the press effect.
 */
#include "ui/buttons/scale_children_touch_button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ScaleChildrenTouchButton);

std::vector<Ref<Object>> ScaleChildrenTouchButton::Shrinking() const {
  std::vector<Ref<Object>> below = Self().Children();
  // The list grows while it is walked, so an index is used: push_back may invalidate iterators.
  for (std::size_t index = 0; index < below.size(); ++index) {
    for (const Ref<Object>& child : below[index]->Children()) below.push_back(child);
  }
  return below;
}

}  // namespace Korvane::Gushmore
