/*
 * Shows a long column through a small ring of rows. `StartScroll` sizes the content and makes the
 * rows; `CoverWindow`, also run on each scroll change, moves only rows whose entry has changed and
 * raises `OnVisibilityChanged` to have them filled. Listeners must be added before `StartScroll`,
 * which already fills the first rows.
 */
#include "ui/lists/optimized_scroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(OptimizedScroll);

void OptimizedScroll::Declare(Fields& fields) {
  fields("childExample", _childExample)("xOffset", _xOffset)("spacing", _spacing);
  fields("scrollRectHeightOffset", _scrollRectHeightOffset)("contentSizeChange", _contentSizeChange);
}

void OptimizedScroll::Awake() {
  const Ref<ScrollView> scroll = Get<ScrollView>();
  scroll->OnValueChanged.Add(this, &OptimizedScroll::CoverWindow);
  _authoredContentHeight = scroll->GetContent()->Size().y;
}

void OptimizedScroll::StartScroll(int elementsCount) {
  // The ring is empty from here on, so a scroll event during the resizing below finds no rows to
  // move.
  for (const Row& row : std::exchange(_rows, {})) row.object->Destroy();
  _elementsCount = elementsCount;

  const Ref<ScrollView> scroll = Get<ScrollView>();
  const Ref<Object> content = scroll->GetContent();
  const int inView = Saturate<int>(std::ceil((Self().Size().y - _scrollRectHeightOffset) / Pitch()));
  const float height = elementsCount < inView ? _authoredContentHeight
                                              : Pitch() * static_cast<float>(elementsCount) + _contentSizeChange;
  content->SetSize({content->Size().x, height});
  scroll->SetVerticalPosition(1);

  // One more than fits, as a partly scrolled view cuts rows at both ends; never more than the
  // entries, or the clamp in `CoverWindow` would get an upper limit below 0.
  while (std::ssize(_rows) < std::min(inView + 1, elementsCount)) {
    _rows.push_back({_childExample.Instantiate(content)});
    _rows.back().object->SetAnchors({{0.5F, 1}, {0.5F, 1}});
  }
  CoverWindow();
}

void OptimizedScroll::CoverWindow() {
  const Object& content = *Get<ScrollView>()->GetContent();
  const float scrolled = content.LocalPosition().y + content.LocalRect().max.y - Self().LocalRect().max.y;
  const float pitch = Pitch();
  const int count = static_cast<int>(_rows.size());
  const int top = std::clamp(Saturate<int>(scrolled / pitch), 0, _elementsCount - count);
  for (int index = top; index < top + count; ++index) {
    // With 8 rows and `top` 10, entries 10 to 17 take rows 2 to 7, then 0 and 1. At `top` 11 only
    // row 2 changes, to entry 18.
    Row& row = _rows.at(index % count);
    if (std::exchange(row.index, index) == index) continue;
    row.object->SetAnchoredPosition({_xOffset, -pitch * (static_cast<float>(index) + 0.5F)});
    OnVisibilityChanged.Invoke(index, row.object);
  }
}

}  // namespace Korvane::Gushmore
