/*
 * Drives a collectible's three groups separately: sprites and animated figures fade by tweens,
 * while particle objects are switched on or off.
 */
#include "events/collectibles/holiday_location_item_visual_stuff.h"

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

void HolidayLocationItemVisualStuff::Declare(Fields& fields) {
  fields("animations", _animations)("sprites", _sprites)("particles", _particles);
}

void HolidayLocationItemVisualStuff::EnableSprites() { FadeSprites(1, 1); }

void HolidayLocationItemVisualStuff::DisableSprites(bool isFast) { FadeSprites(0, isFast ? 0.5F : 1); }

void HolidayLocationItemVisualStuff::FadeSprites(float alpha, float seconds) {
  // During initialization each sprite fade takes zero seconds, whatever the caller asked for.
  // FadeAnimations doesn't read the flag, so an instant change there needs a duration of 0 from
  // the caller.
  for (const auto& sprite : _sprites) Tween::Fade(sprite, alpha, _initialization ? 0 : seconds);
}

void HolidayLocationItemVisualStuff::FadeAnimations(float alpha, float seconds) {
  for (const auto& animation : _animations) Tween::Fade(animation->GetObject(), alpha, seconds);
}

void HolidayLocationItemVisualStuff::SetParticlesActive(bool active) {
  for (const auto& particles : _particles) particles->SetActive(active);
}

void HolidayLocationItemVisualStuff::SetAnimationSpeed(float speed) {
  for (const auto& animation : _animations) animation->SetSpeed(speed);
}

}  // namespace Korvane::Gushmore
