#pragma once

#include "engine/animation/clip.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Plays one clip at a time. A trigger is simply the name of the clip that it plays.
class Animator final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// From the start; what the last clip moved returns to rest. Throws for an unknown name.
  void Play(const std::string& clip);
  /// Returns to the rest pose.
  void Stop();
  bool HasClip(const std::string& clip) const;
  const std::vector<Clip>& Clips() const { return _clips; }

  /// Empty when there is none.
  std::string CurrentClip() const;
  /// The length of the current clip in seconds.
  float Duration() const;
  /// False once a clip that does not loop has reached its end.
  bool IsPlaying() const;

  float ClipTime() const { return _time; }
  /// Shows that moment at once; at speed 0 this is how a clip follows a finger.
  void SetClipTime(float seconds);
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  void SetSkin(const std::string& skin);

  /// Raised with the clip's name when it ends, and after every round of a looping one.
  Event<const std::string&> OnFinished;

 private:
  struct Pose {
    Vec2 position;
    float rotation;
    Vec2 scale;
    float alpha;
  };

  void Awake() override;
  void LateUpdate() override;

  const Clip* Current() const { return _current < _clips.size() ? &_clips[_current] : nullptr; }
  void Show(const Track& track, const Pose& rest) const;
  static void Restore(const Track& track, const Pose& rest);

  std::vector<Clip> _clips;
  std::vector<Skin> _skins;
  std::string _firstClip;
  float _speed = 1;
  float _time = 0;

  std::size_t _current = SIZE_MAX;
  /// One for each track of the current clip.
  std::vector<Pose> _restPoses;
};

}  // namespace Korvane::Gushmore
