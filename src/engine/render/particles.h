#pragma once

#include <random>

#include "engine/animation/curve.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace Korvane::Gushmore {

/// Emits sprites that fly, fall and fade, in the object's own units. A field of two numbers is a range to draw from.
class Particles final : public Graphic {
 public:
  void Declare(Fields& fields) override;
  void Draw(DrawList& list, const DrawContext& context) override;

  /// Releases the burst and begins to emit.
  void Play();
  /// Stops emitting; what is in the air flies on.
  void Stop() { _emitting = false; }
  void Clear() { _particles.clear(); }
  /// True while it emits or any particle lives.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  void SetSprite(const Sprite& sprite) { _sprites = {sprite}; }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float life;
    std::size_t look;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { Simulate(Time::Delta()); }

  void Simulate(float seconds);
  void Emit();
  float Within(Vec2 range);

  std::vector<Sprite> _sprites;
  std::vector<Color> _colors;
  bool _autoPlay = true;
  bool _prewarm = false;
  bool _additive = false;
  int _burst = 0;
  float _rate = 0;
  /// How long the rate lasts; 0 is until stopped.
  float _seconds = 0;
  Vec2 _area;
  Vec2 _life{1, 1};
  Vec2 _angle{0, 360};
  Vec2 _speed;
  Vec2 _size{1, 1};
  Vec2 _spin;
  Vec2 _gravity;
  float _drag = 0;
  Curve _sizeOverLife{{{0, 1}}};
  Curve _alphaOverLife{{{0, 1}, {0.6F, 1}, {1, 0}}};

  std::vector<Particle> _particles;
  // Decoration has its own dice, so that adding a puff of smoke changes no prize.
  std::minstd_rand _dice;
  bool _emitting = false;
  float _playedSeconds = 0;
  float _owed = 0;
};

}  // namespace Korvane::Gushmore
