/*
 * Draws a reel by laying a fixed set of image cells around a fractional strip position; random
 * placement and the final slide both go through Show.
 */
#include "casino/slots/slots_reel.h"

#include <cstddef>

#include "casino/slots/slots_spin.h"
#include "engine/animation/tween.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kSlideSeconds = 0.2F;

}  // namespace

GUSHMORE_COMPONENT(SlotsReel);

void SlotsReel::Declare(Fields& fields) {
  fields("setup", _setup)("sprites", _sprites)("cells", _cells)("symbolHeight", _prizeHeight);
}

void SlotsReel::Show(float position) {
  _position = position;
  // Half the cells go below the line: with 5 cells and position 12.4, symbols 10 to 14 are drawn
  // at offsets from -2.4 to 1.6 symbol heights.
  int symbol = static_cast<int>(position) - (static_cast<int>(_cells.size()) - 1) / 2;
  for (const Ref<Image>& cell : _cells) {
    cell->SetSprite(_sprites.at(static_cast<std::size_t>(_setup->SymbolAt(symbol))));
    cell->GetObject()->SetLocalPosition({0, (static_cast<float>(symbol) - position) * _prizeHeight});
    ++symbol;
  }
}

void SlotsReel::RandomizePosition() { Show(SlotsSpin::RandomPosition(*_setup)); }

void SlotsReel::SlideTo(int symbol) {
  Tween::Value(_position, static_cast<float>(symbol), kSlideSeconds, {this, &SlotsReel::Show});
}

}  // namespace Korvane::Gushmore
