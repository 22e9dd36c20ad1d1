#include "ui/effects/yo_yo_effect.h"

#include "engine/base/random.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(YoYoEffect);

void YoYoEffect::Declare(Fields& fields) {
  fields("delayRandomBetween", _delayRandomBetween)("amplitude", _amplitude)("reversed", _reversed);
  fields("duration", _duration)("easeMove", _easeMove)("ease", _ease);
  fields("maxScale", _maxScale)("endAlpha", _endAlpha)("rotation", _rotation);
}

void YoYoEffect::DisableByClick() {
  if (const auto button = Get<Button>()) button->OnClick.Add(this, [this] { SetEnabled(false); });
}

void YoYoEffect::OnEnable() {
  _wait = Invoke(Random::Range(_delayRandomBetween.x, _delayRandomBetween.y), &YoYoEffect::Play);
}

// Back at rest, or each new start would carry the object a little further off.
void YoYoEffect::OnDisable() {
  _wait.Stop();
  _sequence.Seek(0).Kill();
}

void YoYoEffect::Play() {
  _sequence = Tween::Sequence(this);
  if (_amplitude != 0) {
    // In the parent's units, so that the object goes along when its list or map is scrolled.
    const float unit = Self().Parent() ? Self().Parent()->WorldScale().y : 1;
    const float rise = (_reversed ? -_amplitude : _amplitude) / (unit != 0 ? unit : 1);
    _sequence.Join(Tween::AnchoredMoveY(this, Self().AnchoredPosition().y + rise, _duration).Ease(_easeMove));
  }
  if (_maxScale) _sequence.Join(Tween::Scale(this, *_maxScale, _duration));
  if (_endAlpha) _sequence.Join(Tween::Fade(Get<Graphic>(), *_endAlpha, _duration));
  if (_rotation) _sequence.Join(Tween::Rotate(this, *_rotation, _duration));
  if (_endAlpha || _rotation) _sequence.Ease(_ease);
  _sequence.Loops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace Korvane::Gushmore
