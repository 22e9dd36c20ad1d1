/*
 * Advances progress by frame time and hands the interpolated value to the subclass until it
 * reaches 1.
 */
#include "ui/effects/progress_game_object.h"

namespace Korvane::Gushmore {

void ProgressGameObject::Run(CompleteHandler onComplete) {
  _onComplete = std::move(onComplete);
  _advancing = _duration > 0;
  SetProgress(_advancing ? 0 : 1);
}

void ProgressGameObject::SetProgress(float progress) {
  _progress = Clamp01(progress);
  OnProgressChange(_interpolator ? _interpolator(_progress) : _progress);
}

void ProgressGameObject::Update() {
  if (!_advancing) return;
  SetProgress(_progress + Time::Delta() / _duration);
  if (_progress < 1) return;
  // Cleared before the handler runs, so that a handler may call Run again without its new run
  // being stopped here.
  _advancing = false;
  _onComplete(GetObject());
}

}  // namespace Korvane::Gushmore
