/*
 * Declares the weather component, whose endless loop begins in `Start`; the two public methods are
 * the steps of that loop and can be called from elsewhere too.
 */
#pragma once

#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"

namespace Korvane::Gushmore {

/// The dunes' weather: calm spells and thunderstorms in turn.
class SandDunesStormHandler final : public Component {
 public:
  void Declare(Fields& fields) override;

  void AppearStorm();
  void FinishStorm();

 private:
  void Start() override { StartRoutine(Weather()); }

  Routine Weather();
  Routine Thunder();
  void Flash();
  void TintScenery(Color sky, Color mountains) const;

  // Used for both sky and mountains in calm weather, whereas in rain each has its own colour.
  Color _baseColor;
  Color _rainColor;
  Color _rainMountainColor;
  Color _thunderedColor;
  Ref<Particles> _thunder;
  Ref<Particles> _rain;
  Ref<SpriteRenderer> _sky;
  Ref<SpriteRenderer> _mountains;
  float _calmSeconds = 30;
  float _stormSeconds = 30;

  // Kept so that the lightning can be stopped, as `Thunder` never returns by itself.
  Job _thunderRoutine;
};

}  // namespace Korvane::Gushmore
