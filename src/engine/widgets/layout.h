#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/text.h"

namespace Korvane::Gushmore {

/// Keeps its object out of the parent's layout.
class IgnoreLayout final : public Component {
 public:
  bool IsCloned() const override { return true; }
};

/// Places its object's active children, at the end of any frame in which they have changed.
class Layout : public Component {
 public:
  void Declare(Fields& fields) override;
  bool IsCloned() const override { return true; }

  /// Places the children now, for code that must read their positions or the fitted size.
  void RebuildNow();
  void Invalidate() { _seenRevision = 0; }

  /// Rebuilds every layout that needs it; the engine's loop calls this.
  static void RunPending();

 protected:
  /// `area` is the room within the padding. Gives the children their sizes and returns the size of them all.
  virtual Vec2 Measure(const std::vector<Object*>& children, Vec2 area) = 0;
  /// `block` has the measured size and is already aligned.
  virtual void Place(const std::vector<Object*>& children, const Rect& block) = 0;
  /// False for a child that stretches with this object in a way that leaves nothing to arrange.
  virtual bool Arranges(const Object& child) const = 0;

  static void PlaceCorner(Object& child, Vec2 bottomLeft);

  Vec2 _spacing;
  Align _align = Align::Centre;
  VerticalAlign _valign = VerticalAlign::Middle;
  bool _fitWidth = false;
  bool _fitHeight = false;

 private:
  /// One number for all sides, "x y", or "left bottom right top".
  struct Padding {
    static Padding FromAttribute(const Attribute& attribute);

    Vec2 bottomLeft;
    Vec2 topRight;
  };

  void OnEnable() override;
  void OnDisable() override;
  static void RebuildStale(const std::vector<Ref<Layout>>& layouts);
  void Rebuild();
  bool IsStale() const;

  Padding _padding;
  std::uint32_t _seenRevision = 0;
  int _seenLanguage = 0;
};

}  // namespace Korvane::Gushmore
