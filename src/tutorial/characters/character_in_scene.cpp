#include "tutorial/characters/character_in_scene.h"

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

namespace {

// As long as the tutor takes to slide in or out, so that the two never stand side by side.
constexpr float kFadeSeconds = 0.25F;

void FadeTo(const Ref<Object>& figure, float alpha) {
  Tween::KillAll(figure);
  Tween::Fade(figure, alpha, kFadeSeconds).Ease(Ease::Linear);
}

}  // namespace

GUSHMORE_COMPONENT(CharacterInScene);

void CharacterInScene::StepAside() {
  if (_tellings++ == 0) FadeTo(GetObject(), 0);
}

void CharacterInScene::StepBack() {
  if (_tellings > 0 && --_tellings == 0) FadeTo(GetObject(), 1);
}

}  // namespace Korvane::Gushmore
