/*
 * Reads the attributes of an object element into a temporary ObjectSettings, whose initial values
 * are the defaults, and then passes them to the object's setters. Because everything is read
 * first, a faulty attribute throws before the object is touched.
 */
#include "engine/content/object_settings.h"

#include <map>

#include "engine/base/strings.h"
#include "engine/content/fields.h"

namespace Korvane::Gushmore {
namespace {

/// A point or a span of a rectangle: a word, two fractions or four.
struct Region {
  // A word is looked up first. Otherwise up to two numbers make a point, with min equal to max,
  // and more must be exactly four, for a span. So "left" is the point (0, 0.5), and "0 0 1 0.5"
  // spans the lower half.
  static Region FromAttribute(const Attribute& attribute) {
    static const std::map<std::string, Rect> kWords{
        {"centre", {{0.5F, 0.5F}, {0.5F, 0.5F}}}, {"left", {{0, 0.5F}, {0, 0.5F}}},
        {"right", {{1, 0.5F}, {1, 0.5F}}},        {"top", {{0.5F, 1}, {0.5F, 1}}},
        {"bottom", {{0.5F, 0}, {0.5F, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}}};
    if (const auto word = kWords.find(attribute.value); word != kWords.end()) return {word->second};
    Region region;
    if (Split(attribute.value).size() > 2) {
      ReadValue(attribute, region.rect);
    } else {
      ReadValue(attribute, region.rect.min);
      region.rect.max = region.rect.min;
    }
    return region;
  }

  Rect rect{{0.5F, 0.5F}, {0.5F, 0.5F}};
};

struct ObjectSettings {
  void Declare(Fields& fields) {
    fields("name", name)("tag", tags)("active", active)("at", at)("rotation", rotation)("scale", scale);
    fields("size", size)("anchor", anchor)("pivot", pivot);
    fields("alpha", alpha)("touchable", touchable)("layer", layer)("order", order);
  }

  std::string name = "object";
  std::vector<std::string> tags;
  bool active = true;
  Vec2 at;
  float rotation = 0;
  Vec2 scale{1, 1};
  Vec2 size;
  Region anchor;
  Region pivot;
  float alpha = 1;
  bool touchable = true;
  // Optional, so that a layer or order that was not given can be told from one that equals the
  // default.
  std::optional<SortingLayer> layer;
  std::optional<int> order;
};

// Climbs to the nearest ancestor with a sorting of its own; without one the layer is Default.
SortingLayer InheritedLayer(const Object& object) {
  const Ref<Object> parent = object.Parent();
  if (!parent) return SortingLayer::Default;
  return parent->OwnSorting() ? parent->OwnSorting()->layer : InheritedLayer(*parent);
}

}  // namespace

void ApplyObjectSettings(Object& object, const Element& settings) {
  ObjectSettings read;
  Fields::Of(read).Read(settings, nullptr);
  object.SetName(read.name);
  for (const std::string& tag : read.tags) object.AddTag(tag);
  object.SetActive(read.active);
  object.SetAnchors(read.anchor.rect);
  // Only the centre of the region counts, so "fill" gives the same pivot as "centre".
  object.SetPivot(read.pivot.rect.Centre());
  object.SetSizeDelta(read.size);
  object.SetAnchoredPosition(read.at);
  object.SetRotation(read.rotation);
  object.SetScale(read.scale);
  object.SetAlpha(read.alpha);
  object.SetTouchable(read.touchable);
  // Either attribute alone gives the object its own sorting. With only `order="3"`, the layer
  // comes from the ancestors, the order is 3 and the last value is true, marking the layer as not
  // given. The object must already have its parent here, or the search finds no ancestor.
  if (read.layer || read.order) {
    object.SetSorting(Sorting{read.layer.value_or(InheritedLayer(object)), read.order.value_or(0), !read.layer});
  }
}

}  // namespace Korvane::Gushmore
