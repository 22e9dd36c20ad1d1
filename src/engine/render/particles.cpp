/*
 * Simulates short-lived sprites and draws each as a textured rectangle. Enabling seeds the dice
 * and may start emission; each late update then emits what is due, moves the particles and drops
 * the expired ones. All random values are drawn at birth, so drawing only reads the particles and
 * evaluates the curves by age.
 */
#include "engine/render/particles.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::size_t kMostParticles = 500;
constexpr float kPrewarmStepSeconds = 0.1F;

}  // namespace

GUSHMORE_COMPONENT(Particles);

void Particles::Declare(Fields& fields) {
  Graphic::Declare(fields);
  fields("sprite", _sprites)("colors", _colors)("autoPlay", _autoPlay)("prewarm", _prewarm)("additive", _additive);
  fields("burst", _burst)("rate", _rate)("seconds", _seconds)("area", _area)("life", _life)("angle", _angle);
  fields("speed", _speed)("size", _size)("spin", _spin)("gravity", _gravity)("drag", _drag);
  fields("sizeOverLife", _sizeOverLife)("alphaOverLife", _alphaOverLife);
}

void Particles::OnEnable() {
  _dice.seed(std::hash<float>()(Self().Position().x) + Time::Frame());
  if (!_autoPlay) return;
  Play();
  // Runs the simulation ahead by the longest possible life, so that the first frame shows a stream
  // already under way.
  for (float age = 0; _prewarm && age < _life.y; age += kPrewarmStepSeconds) Simulate(kPrewarmStepSeconds);
}

void Particles::OnDisable() {
  Stop();
  Clear();
}

void Particles::Play() {
  _emitting = _rate > 0;
  _playedSeconds = 0;
  for (int count = 0; count < _burst; ++count) Emit();
}

void Particles::Simulate(float seconds) {
  if (_emitting) {
    // `_owed` carries the fraction over to the next call. At a rate of 25 and steps of 0.1 s, the
    // first step owes 2.5 and emits two; the next owes 3 and emits three.
    for (_owed += _rate * seconds; _owed >= 1; --_owed) Emit();
    _playedSeconds += seconds;
    _emitting = _seconds <= 0 || _playedSeconds < _seconds;
  }
  for (Particle& particle : _particles) {
    particle.age += seconds;
    // Drag grows with speed, so a falling particle tends towards the velocity `_gravity / _drag`.
    // The new velocity already counts in this step's move.
    particle.velocity += (_gravity - particle.velocity * _drag) * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Emit() {
  // At the limit a particle is lost, not postponed: the caller still lowers `_owed`, so no backlog
  // builds up.
  if (_particles.size() >= kMostParticles) return;
  const Vec2 position = Vec2{Within({-0.5F, 0.5F}), Within({-0.5F, 0.5F})} * _area;
  const Vec2 direction = Vec2::FromDegrees(Within(_angle));
  // Particles that do not spin start upright instead of at a random angle.
  const float rotation = _spin == Vec2{} ? 0 : Within({0, 360});
  _particles.push_back(
      {position, direction * Within(_speed), Within(_size), rotation, Within(_spin), Within(_life), _dice()});
}

float Particles::Within(Vec2 range) {
  return Lerp(range.x, range.y, static_cast<float>(_dice()) / static_cast<float>(std::minstd_rand::max()));
}

void Particles::Draw(DrawList& list, const DrawContext& context) {
  if (_sprites.empty()) return;
  for (const Particle& particle : _particles) {
    // One random number picks both sprite and colour for life. With 3 sprites and 2 colours, a
    // look of 7 gives sprite 7 % 3 = 1 and colour 7 / 3 % 2 = 0.
    const Sprite& sprite = _sprites[particle.look % _sprites.size()];
    if (!sprite) continue;
    const float share = particle.age / particle.life;
    // The particle's size is its width, and the height follows the sprite's proportions: a 200 by
    // 100 sprite at size 0.5 becomes 0.5 by 0.25.
    const Vec2 size = sprite.Size() * (particle.size * _sizeOverLife.Evaluate(share) / sprite.Size().x);
    Color color = Tint(context);
    if (!_colors.empty()) color = color * _colors[particle.look / _sprites.size() % _colors.size()];
    list.AddRect({&sprite.GetTexture(), context.clip, _additive ? Blend::Additive : Blend::Normal},
                 Self().WorldTransform() * Transform::From(particle.position, particle.rotation, {1, 1}),
                 Rect::Around({}, size), color.WithAlpha(color.a * _alphaOverLife.Evaluate(share)));
  }
}

}  // namespace Korvane::Gushmore
