/*
 * Poses objects from the keyframes of one current clip. Play records the rest pose of every
 * track's target, and from then on SetClipTime works out each pose from that rest pose and the
 * clip time, so errors do not build up from frame to frame. LateUpdate moves the time on and
 * handles the end of a clip. Rest poses match the clip's tracks by index, so the two must change
 * together.
 */
#include "engine/animation/animator.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/render/sprite_graphic.h"

namespace Korvane::Gushmore {
namespace {

void ShowSprite(const Object& target, const Sprite& sprite) { target.Get<SpriteGraphic>()->SetSprite(sprite); }

bool Moves(const Track& track) { return !track.x.IsEmpty() || !track.y.IsEmpty(); }
bool Scales(const Track& track) { return !track.scale.IsEmpty() || !track.scaleX.IsEmpty() || !track.scaleY.IsEmpty(); }

}  // namespace

GUSHMORE_COMPONENT(Animator);

void Animator::Declare(Fields& fields) {
  fields("clip", _clips)("skin", _skins)("play", _firstClip)("speed", _speed)("time", _time);
}

void Animator::Awake() {
  // A clip that was started before Awake is left to run.
  if (_firstClip.empty() || Current() != nullptr) return;
  // Play sets the time back to 0, so the declared start time is put aside first.
  const float startTime = _time;
  Play(_firstClip);
  SetClipTime(startTime);
}

void Animator::Play(const std::string& clip) {
  const auto found = std::ranges::find(_clips, clip, &Clip::name);
  if (found == _clips.end()) throw std::invalid_argument(Format("{} has no clip '{}'", Self().Path(), clip));
  // The order matters. The name is checked first, so an unknown one leaves the current clip
  // running. Stop then undoes that clip, or its half-way pose would be recorded as the new rest
  // pose.
  Stop();
  for (const Track& track : found->tracks) {
    const Object& target = *track.target;
    _restPoses.push_back({target.AnchoredPosition(), target.Rotation(), target.Scale(), target.Alpha()});
  }
  _current = found - _clips.begin();
  SetClipTime(0);
}

void Animator::Stop() {
  if (const Clip* clip = Current()) {
    for (std::size_t index = 0; index < clip->tracks.size(); ++index) Restore(clip->tracks[index], _restPoses[index]);
  }
  _restPoses.clear();
  _current = SIZE_MAX;
}

bool Animator::HasClip(const std::string& clip) const { return std::ranges::count(_clips, clip, &Clip::name) > 0; }
std::string Animator::CurrentClip() const { return Current() != nullptr ? Current()->name : ""; }
float Animator::Duration() const { return Current() != nullptr ? Current()->seconds : 0; }
bool Animator::IsPlaying() const { return Current() != nullptr && (Current()->loop || _time < Current()->seconds); }

void Animator::SetClipTime(float seconds) {
  _time = seconds;
  const Clip* clip = Current();
  if (clip == nullptr) return;
  // Rounding down also wraps times below 0: in a looping clip of 2 seconds, 5 becomes 1 and -0.5
  // becomes 1.5. Other clips hold at their ends.
  _time = clip->loop ? seconds - clip->seconds * std::floor(seconds / clip->seconds)
                     : std::clamp(seconds, 0.0F, clip->seconds);
  for (std::size_t index = 0; index < clip->tracks.size(); ++index) Show(clip->tracks[index], _restPoses[index]);
}

void Animator::SetSkin(const std::string& skin) {
  const auto found = std::ranges::find(_skins, skin, &Skin::name);
  if (found == _skins.end()) throw std::invalid_argument(Format("{} has no skin '{}'", Self().Path(), skin));
  for (const auto& [target, sprite] : found->swaps) ShowSprite(*target, sprite);
}

void Animator::LateUpdate() {
  const float step = Time::Delta() * _speed;
  // A clip that has reached its end stops here, so OnFinished is not raised again each frame. A
  // negative speed may still run it backwards.
  if (step == 0 || Current() == nullptr || (step > 0 && !IsPlaying())) return;
  const Clip& clip = *Current();
  // Tested before SetClipTime wraps or clamps the time. At 1.9 of 2 seconds, a step of 0.2 reaches
  // 2.1 and counts as an end, though a loop then stands at 0.1.
  const bool finished = _time + step >= clip.seconds;
  SetClipTime(_time + step);
  if (!finished) return;
  // The next clip starts before the event is raised, so a listener that calls Play has the last
  // word.
  if (!clip.next.empty()) Play(clip.next);
  OnFinished.Invoke(clip.name);
}

void Animator::Show(const Track& track, const Pose& rest) const {
  Object* const target = track.target.Get();
  if (target == nullptr) return;
  const auto value = [&](const Curve& curve) { return curve.Evaluate(_time, track.ease); };
  // An empty curve evaluates to 0, which would shrink the object to nothing, so a missing scale
  // counts as 1.
  const auto factor = [&](const Curve& curve) { return curve.IsEmpty() ? 1 : value(curve); };
  if (Moves(track)) target->SetAnchoredPosition(rest.position + Vec2{value(track.x), value(track.y)});
  if (!track.rotation.IsEmpty()) target->SetRotation(rest.rotation + value(track.rotation));
  if (Scales(track))
    target->SetScale(rest.scale * Vec2{factor(track.scaleX), factor(track.scaleY)} * factor(track.scale));
  // Alpha replaces the object's own value; it is not combined with the rest pose.
  if (!track.alpha.IsEmpty()) target->SetAlpha(value(track.alpha));
  if (!track.frames.empty()) {
    const auto count = std::ssize(track.frames);
    // With 4 frames over 2 seconds, 1.2 seconds gives 2.4 and so index 2. At exactly 2 seconds the
    // result is 4, which the limit brings back to the last index, 3.
    ShowSprite(*target, track.frames[std::min(Saturate(_time / Duration() * static_cast<float>(count)), count - 1)]);
  }
}

void Animator::Restore(const Track& track, const Pose& rest) {
  Object* const target = track.target.Get();
  if (target == nullptr) return;
  if (Moves(track)) target->SetAnchoredPosition(rest.position);
  if (!track.rotation.IsEmpty()) target->SetRotation(rest.rotation);
  if (Scales(track)) target->SetScale(rest.scale);
  if (!track.alpha.IsEmpty()) target->SetAlpha(rest.alpha);
}

}  // namespace Korvane::Gushmore
