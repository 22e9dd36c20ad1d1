/*
 * Alternates calm and storm in an endless routine. A storm starts the rain, a second routine for
 * the lightning and a slow tint of sky and mountains; its end stops the first two and tints both
 * back to the base colour.
 */
#include "events/sand_dunes/sand_dunes_storm_handler.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kChangeSeconds = 3;
constexpr float kFlashSeconds = 0.15F;

}  // namespace

GUSHMORE_COMPONENT(SandDunesStormHandler);

void SandDunesStormHandler::Declare(Fields& fields) {
  fields("baseColor", _baseColor)("rainColor", _rainColor)("rainMountainColor", _rainMountainColor);
  fields("thunderedColor", _thunderedColor)("thunder", _thunder)("rain", _rain)("sky", _sky)("mountains", _mountains);
  fields("calmSeconds", _calmSeconds)("stormSeconds", _stormSeconds);
}

void SandDunesStormHandler::AppearStorm() {
  _rain->Play();
  // `AppearStorm` is public, so a second call during a storm must not leave two lightning routines
  // running.
  _thunderRoutine.Stop();
  _thunderRoutine = StartRoutine(Thunder());
  TintScenery(_rainColor, _rainMountainColor);
}

void SandDunesStormHandler::FinishStorm() {
  _rain->Stop();
  _thunderRoutine.Stop();
  // A flash cut off midway would otherwise still tint the sky back to the rain colour. This has to
  // come before `TintScenery`, or it would kill the new tint as well.
  Tween::KillAll(_sky);
  TintScenery(_baseColor, _baseColor);
}

Routine SandDunesStormHandler::Weather() {
  while (true) {
    co_await Seconds(_calmSeconds);
    AppearStorm();
    co_await Seconds(_stormSeconds);
    FinishStorm();
  }
}

Routine SandDunesStormHandler::Thunder() {
  while (true) {
    co_await Seconds(Random::Range(4.0F, 10.0F));
    Flash();
    // A flash takes two steps of 0.15 seconds, 0.30 in all, so the second one starts just after
    // the first has ended.
    co_await Seconds(0.31);
    Flash();
  }
}

void SandDunesStormHandler::Flash() {
  Tween::Sequence(_sky)
      .Append(Tween::Tint(_sky, _thunderedColor, kFlashSeconds).Ease(Ease::InOutCirc))
      .Append(Tween::Tint(_sky, _rainColor, kFlashSeconds));
  _thunder->Play();
}

void SandDunesStormHandler::TintScenery(Color sky, Color mountains) const {
  Tween::Tint(_sky, sky, kChangeSeconds).Ease(Ease::Linear);
  Tween::Tint(_mountains, mountains, kChangeSeconds).Ease(Ease::Linear);
}

}  // namespace Korvane::Gushmore
