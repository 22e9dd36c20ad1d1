#pragma once

#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Graphic;
class TweenState;

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };

/// A handle on a change over play time. Dropping it stops nothing, and on a tween that has ended it does nothing.
///
/// A tween takes its start value when it begins, runs on inactive objects, and ends with its target.
/// One of length 0 applies at once and reports its completion later.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // In world units
  static Tween Move(const ObjectRef& target, Vec2 to, float seconds);
  static Tween MoveX(const ObjectRef& target, float to, float seconds);
  static Tween MoveY(const ObjectRef& target, float to, float seconds);
  static Tween Jump(const ObjectRef& target, Vec2 to, float height, int jumps, float seconds);
  /// From where the target stands through all the points, at even speed.
  static Tween Path(const ObjectRef& target, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);

  // In the parent's units
  static Tween LocalMove(const ObjectRef& target, Vec2 to, float seconds);
  static Tween LocalMoveX(const ObjectRef& target, float to, float seconds);
  static Tween LocalMoveY(const ObjectRef& target, float to, float seconds);
  static Tween AnchoredMove(const ObjectRef& target, Vec2 to, float seconds);
  static Tween AnchoredMoveX(const ObjectRef& target, float to, float seconds);
  static Tween AnchoredMoveY(const ObjectRef& target, float to, float seconds);
  /// Dies down, and ends where it began. Each shake heads back the way the last came, turned by up to
  /// `scatterDegrees` either way: 180 sends it anywhere.
  static Tween Shake(const ObjectRef& target, Vec2 strength, float seconds, int shakesPerSecond = 10,
                     float scatterDegrees = 90);
  /// Rocks the angle by up to so many degrees either way; dies down, and ends where it began.
  static Tween ShakeRotation(const ObjectRef& target, float degrees, float seconds, int shakesPerSecond = 10);

  static Tween Scale(const ObjectRef& target, Vec2 to, float seconds);
  static Tween Scale(const ObjectRef& target, float to, float seconds) { return Scale(target, {to, to}, seconds); }
  static Tween ScaleX(const ObjectRef& target, float to, float seconds);
  static Tween ScaleY(const ObjectRef& target, float to, float seconds);
  static Tween Resize(const ObjectRef& target, Vec2 to, float seconds);
  /// To this angle, through every full turn on the way.
  static Tween Rotate(const ObjectRef& target, float degrees, float seconds);
  static Tween RotateBy(const ObjectRef& target, float degrees, float seconds);

  /// One graphic's own alpha.
  static Tween Fade(const Ref<Graphic>& target, float alpha, float seconds);
  /// An object's group alpha.
  static Tween Fade(const Ref<Object>& target, float alpha, float seconds);
  static Tween Tint(const Ref<Graphic>& target, Color to, float seconds);

  /// Any other number; the target is the owner of `apply`.
  static Tween Value(float from, float to, float seconds, const Callback<float>& apply);

  /// An empty timeline that ends with `owner`. Fill it in the same frame; its own ease is linear.
  static Tween Sequence(const Ref<Tracked>& owner);
  /// After everything so far.
  Tween Append(const Tween& step) const;
  /// Together with the step appended last.
  Tween Join(const Tween& step) const;
  Tween Insert(float atSeconds, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  /// Out-quad unless set.
  Tween Ease(Gushmore::Ease ease, int flashes = 1) const;
  Tween Ease(Curve curve) const;
  /// Once, before the first loop.
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// Also runs at time scale 0.
  Tween RealTime() const;

  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  /// At the end of every loop.
  Tween OnLoop(Action action) const;
  Tween OnComplete(Action action) const;

  template <class Owner, class Function>
  Tween OnComplete(const Owner& owner, Function function) const {
    return OnComplete(Action(owner, std::move(function)));
  }

  Tween Pause() const;
  Tween Play() const;
  /// Goes to this time, not counting the delay.
  Tween Seek(float seconds) const;
  /// Ends the tween where it is, without its completion.
  void Kill() const;
  /// Jumps to the end and runs the completion now; an endless tween is just killed.
  void Complete() const;
  /// True until it has completed or been killed.
  bool IsAlive() const;
  /// For `co_await`.
  Wait Finished() const;

  /// Kills the tweens and sequences of this very object or component; those of an object's components go on.
  static void KillAll(const Ref<Tracked>& target);
  /// Moves every tween on by a frame; the engine's loop calls this.
  static void AdvanceAll();

 private:
  /// Reads the start value, and returns what applies a share of the way.
  using Begin = std::function<std::function<void(float)>()>;

  static Tween Create(const Tracked& target, float seconds, Begin begin);
  template <class Owner, class T>
  static Tween Property(Owner& target, T (Owner::*get)() const, void (Owner::*set)(T), T to, float seconds);
  static Tween Axis(Object& target, Vec2 (Object::*get)() const, void (Object::*set)(Vec2), float Vec2::*axis, float to,
                    float seconds);
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> _state;
};

}  // namespace Korvane::Gushmore
