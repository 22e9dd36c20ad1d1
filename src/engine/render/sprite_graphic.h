#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace Korvane::Gushmore {

class SpritePainter;

/// What `Image` and `SpriteRenderer` share: a picture and its effects.
class SpriteGraphic : public Graphic {
 public:
  void Declare(Fields& fields) override;

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  /// 0 is full colour, 1 is grey.
  float Greyscale() const { return _greyscale; }
  void SetGreyscale(float blend) { _greyscale = Clamp01(blend); }
  /// Adds its light to what is beneath.
  void SetAdditive(bool additive) { _additive = additive; }
  /// The share of the height that is cut off from the top.
  float ClipTop() const { return _clipTop; }
  void SetClipTop(float share) { _clipTop = Clamp01(share); }
  /// A slanted gleam that crosses from the left at 1 to the right at 0; at both ends it is out of sight.
  float ShineLocation() const { return _shine; }
  void SetShineLocation(float location) { _shine = Clamp01(location); }

  /// Lets a button change the look for a while without losing what the game has set.
  void SetStandIn(Sprite sprite, bool grey);

 protected:
  const Sprite& ShownSprite() const { return _standIn ? _standIn : _sprite; }
  /// A painter with this graphic's effects, for a picture that covers `rect` in the object's units.
  SpritePainter Painter(DrawList& list, const DrawContext& context, const Rect& rect, bool mirrored = false) const;

 private:
  Sprite _sprite;
  float _greyscale = 0;
  bool _additive = false;
  float _clipTop = 0;
  float _shine = 0;
  Sprite _standIn;
  bool _standInGrey = false;
};

}  // namespace Korvane::Gushmore
