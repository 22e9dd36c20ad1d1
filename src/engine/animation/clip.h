#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace Korvane::Gushmore {

/// What a clip does to one object. Places and angles are added to the object's rest pose; scales multiply it.
struct Track {
  void Declare(Fields& fields) {
    fields("target", target)("ease", ease)("x", x)("y", y)("rotation", rotation);
    fields("scale", scale)("scaleX", scaleX)("scaleY", scaleY)("alpha", alpha)("frames", frames);
  }

  Ref<Object> target;
  /// Shapes the way from each key to the next.
  Ease ease = Ease::InOutSine;
  Curve x;
  Curve y;
  Curve rotation;
  Curve scale;
  Curve scaleX;
  Curve scaleY;
  /// The object's group alpha.
  Curve alpha;
  /// Sprites shown in turn, evenly over the clip.
  std::vector<Sprite> frames;
};

/// A named, keyframed movement of an object's children. Key times are in seconds.
struct Clip {
  void Declare(Fields& fields) {
    fields("name", name)("seconds", seconds)("loop", loop)("next", next)("track", tracks);
  }

  std::string name;
  float seconds = 1;
  bool loop = false;
  /// The clip that follows when this one ends.
  std::string next;
  std::vector<Track> tracks;
};

/// A named set of sprites for an object's children.
struct Skin {
  struct Swap {
    void Declare(Fields& fields) { fields("target", target)("sprite", sprite); }

    Ref<Object> target;
    Sprite sprite;
  };

  void Declare(Fields& fields) { fields("name", name)("swap", swaps); }

  std::string name;
  std::vector<Swap> swaps;
};

}  // namespace Korvane::Gushmore
