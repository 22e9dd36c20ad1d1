/*
 * Passes each change on to the `Text` of the same object, looked up on every call; without one the
 * call does nothing, so callers need not check.
 */
#include "ui/text/localized_text.h"

#include "engine/animation/tween.h"
#include "engine/text/text.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(LocalizedText);

void LocalizedText::SetExactText(std::string text) {
  if (const auto label = Get<Text>()) label->SetText(std::move(text));
}

void LocalizedText::SetColor(Color color) {
  if (const auto label = Get<Text>()) label->SetColor(color);
}

void LocalizedText::Fade(float alpha, float seconds) {
  if (const auto label = Get<Text>()) Tween::Fade(label, alpha, seconds);
}

}  // namespace Korvane::Gushmore
