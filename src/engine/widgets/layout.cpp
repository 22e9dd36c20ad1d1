/*
 * Keeps children arranged by rebuilding layouts whose object or language has changed since their
 * last rebuild. Enabled layouts register in `Running`, which `RunPending` works through, while
 * `RebuildNow` handles one subtree at once. Both end in `RebuildStale`, where `Rebuild` calls the
 * derived class's `Measure` and then its `Place`.
 */
#include "engine/widgets/layout.h"

#include <ranges>

#include "engine/base/statics.h"
#include "engine/base/strings.h"
#include "engine/scene/guard.h"

namespace Korvane::Gushmore {
namespace {

/// Each pass carries a change of size one level through nested layouts.
constexpr int kMaxPasses = 8;

struct RunningLayouts {
  std::vector<Ref<Layout>> all;
};

std::vector<Ref<Layout>>& Running() { return Statics::Get<RunningLayouts>().all; }

}  // namespace

GUSHMORE_COMPONENT(IgnoreLayout);

Layout::Padding Layout::Padding::FromAttribute(const Attribute& attribute) {
  Rect sides;
  // Up to two values are read for the bottom left corner and repeated for the top right; more give
  // each side its own.
  if (Split(attribute.value).size() > 2) {
    ReadValue(attribute, sides);
  } else {
    ReadValue(attribute, sides.min);
    sides.max = sides.min;
  }
  return {sides.min, sides.max};
}

void Layout::Declare(Fields& fields) {
  fields("spacing", _spacing)("padding", _padding)("align", _align)("valign", _valign);
  fields("fitWidth", _fitWidth)("fitHeight", _fitHeight);
}

void Layout::OnEnable() {
  Invalidate();
  Running().emplace_back(this);
}

void Layout::OnDisable() { std::erase(Running(), Ref<Layout>(this)); }

void Layout::RunPending() { RebuildStale(Running()); }

void Layout::RebuildNow() {
  auto layouts = Self().GetAllInChildren<Layout>(Search::All);
  // Disabled layouts below are left out, but the one asked is rebuilt even when disabled itself.
  std::erase_if(layouts, [this](const Ref<Layout>& layout) { return !layout->IsEnabled() && layout.Get() != this; });
  for (const auto& layout : layouts) layout->Invalidate();
  RebuildStale(layouts);
}

// Backwards, because inner layouts come later and their sizes are needed first.
void Layout::RebuildStale(const std::vector<Ref<Layout>>& layouts) {
  // Stops after the first pass that finds nothing stale; the limit ends layouts that keep changing
  // each other.
  bool changed = true;
  for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
    changed = false;
    for (const auto& layout : std::views::reverse(layouts)) {
      if (!layout || !layout->IsStale()) continue;
      Guard(layout.Get(), [&layout] { layout->Rebuild(); });
      // Read after the rebuild, so that changes made by the layout itself do not leave it stale.
      layout->_seenRevision = layout->Self().LayoutRevision();
      layout->_seenLanguage = Localization::Revision();
      changed = true;
    }
  }
}

bool Layout::IsStale() const {
  return _seenRevision != Self().LayoutRevision() || _seenLanguage != Localization::Revision();
}

void Layout::Rebuild() {
  std::vector<Object*> children;
  for (const auto& child : Self().Children()) {
    if (child->IsActiveSelf() && Arranges(*child) && !child->Get<IgnoreLayout>()) children.push_back(child.Get());
  }
  const Vec2 padding = _padding.bottomLeft + _padding.topRight;
  const Vec2 size = Self().Size();
  const Vec2 needed = Measure(children, size - padding);
  if (_fitWidth || _fitHeight) {
    Self().SetSize({_fitWidth ? needed.x + padding.x : size.x, _fitHeight ? needed.y + padding.y : size.y});
  }
  // Read only now, since fitting may just have changed the size.
  const Rect rect = Self().LocalRect();
  // In a width of 300 with 10 of padding on each side, children needing 200 leave 80 free;
  // centred, they start at 10 + 40 = 50.
  const Vec2 corner =
      rect.min + _padding.bottomLeft + (rect.Size() - padding - needed) * AlignmentShare(_align, _valign);
  Place(children, {corner, corner + needed});
}

// Subtracting the rectangle's own minimum makes the result independent of the child's pivot.
void Layout::PlaceCorner(Object& child, Vec2 bottomLeft) { child.SetLocalPosition(bottomLeft - child.LocalRect().min); }

}  // namespace Korvane::Gushmore
