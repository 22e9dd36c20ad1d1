#pragma once

#include <vector>

#include "casino/slots/slots_setup.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Image;

/// Shows the part of the strip around the pay line, which runs through the object's centre.
class SlotsReel final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// `position` is the index of the symbol on the line.
  void Show(float position);
  void RandomizePosition();
  /// Brings this symbol onto the line.
  void SlideTo(int symbol);

 private:
  Asset<SlotsSetup> _setup;
  /// In the order of `SlotsPrizeType`.
  std::vector<Sprite> _sprites;
  /// Enough to cover the window, with one to spare.
  std::vector<Ref<Image>> _cells;
  float _prizeHeight = 0;

  float _position = 0;
};

}  // namespace Korvane::Gushmore
