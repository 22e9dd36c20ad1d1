/*
 * Makes the tweens that move, turn, scale, shake and recolour things. Each factory hands `Create`
 * a begin function, which reads the start value when the tween first plays and returns the
 * function that applies a share of the way. `Property` does this for a whole value and `Axis` for
 * one component of a vector. Paths and shakes work out a `Route` at that moment and then only look
 * up points on it.
 */
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/graphic.h"

// The functions here capture their target by reference: a tween is applied only while its target lives.

namespace Korvane::Gushmore {
namespace {

// Straight pieces between two neighbouring points: a start and two more points make 2 spans, so 2
// * 12 + 1 = 25 points.
constexpr int kPiecesPerCurve = 12;
constexpr float kShakeRotationScatterDegrees = 90;

// Lays a Catmull-Rom curve through the points, which must not be empty. The first and last point
// stand in for the neighbours they lack.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  const auto at = [&points](std::ptrdiff_t index) {
    return points[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(points) - 1)];
  };
  std::vector<Vec2> smooth;
  for (std::ptrdiff_t index = 0; index + 1 < std::ssize(points); ++index) {
    const Vec2 a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
    for (int piece = 0; piece < kPiecesPerCurve; ++piece) {
      const float t = static_cast<float>(piece) / kPiecesPerCurve;
      // At t = 0 this is b, and at t = 1 it would be c, which the next span adds as its own first
      // point. With a = b = 0 and c = d = 10, t = 0.5 gives (10 + (30 - 20 * 0.5) * 0.5) * 0.25 =
      // 5.
      smooth.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
    }
  }
  // The loop stops at 11/12 of the last span, so the end has to be added here. A single point
  // comes back unchanged.
  smooth.push_back(points.back());
  return smooth;
}

/// A polyline whose corners are reached at the given shares of the way.
class Route {
 public:
  // Needs a share for each point, in the same order. Both curves use the share as their key, so x
  // and y stay in step.
  Route(const std::vector<Vec2>& points, const std::vector<float>& shares) {
    std::vector<Vec2> x, y;
    for (std::size_t index = 0; index < points.size(); ++index) {
      x.push_back({shares[index], points[index].x});
      y.push_back({shares[index], points[index].y});
    }
    _x = Curve(std::move(x));
    _y = Curve(std::move(y));
  }

  // Gives each corner its share of the total distance: points at 0, 3 and 4 on a line get 0, 0.75
  // and 1. The speed is even over the share that comes in, which has already been eased.
  static Route AtEvenSpeed(const std::vector<Vec2>& points) {
    std::vector<float> shares{0};
    for (std::size_t index = 1; index < points.size(); ++index) {
      shares.push_back(shares.back() + Distance(points[index - 1], points[index]));
    }
    // Copied out first, because the loop below overwrites the last entry too.
    const float length = shares.back();
    for (float& share : shares) share = InverseLerp(0, length, share);
    return {points, shares};
  }

  Vec2 At(float share) const { return {_x.Evaluate(share), _y.Evaluate(share)}; }

 private:
  Curve _x;
  Curve _y;
};

Route ShakeRoute(Vec2 rest, Vec2 strength, int shakes, float scatterDegrees) {
  std::vector<Vec2> points{rest};
  std::vector<float> shares{0};
  float degrees = Random::Range(0.0F, 360.0F);
  for (int shake = 1; shake <= shakes; ++shake) {
    shares.push_back(static_cast<float>(shake) / static_cast<float>(shakes));
    points.push_back(rest + Vec2::FromDegrees(degrees) * strength * (1 - shares.back()));
    // From a direction of 30 with a scatter of 90, the next lies between 120 and 300.
    degrees += 180 + Random::Range(-scatterDegrees, scatterDegrees);
  }
  return {points, shares};
}

/// Lands exactly on `to`, which plain interpolation in single precision may not.
template <class T>
T Between(const T& from, const T& to, float share) {
  return share == 1 ? to : Lerp(from, to, share);
}

}  // namespace

// `get` runs when the tween begins, not when it is made, so an appended step starts from where the
// steps before it left the target.
template <class Owner, class T>
Tween Tween::Property(Owner& target, T (Owner::*get)() const, void (Owner::*set)(T), T to, float seconds) {
  return Create(target, seconds, [=, &target] {
    return [=, &target, from = (target.*get)()](float share) { (target.*set)(Between(from, to, share)); };
  });
}

// Reads the whole vector afresh each time and replaces one component, so an x tween and a y tween
// can run on the same object without undoing each other.
Tween Tween::Axis(Object& target, Vec2 (Object::*get)() const, void (Object::*set)(Vec2), float Vec2::*axis, float to,
                  float seconds) {
  return Create(target, seconds, [=, &target] {
    return [=, &target, from = (target.*get)().*axis](float share) {
      Vec2 value = (target.*get)();
      value.*axis = Between(from, to, share);
      (target.*set)(value);
    };
  });
}

Tween Tween::Move(const ObjectRef& target, Vec2 to, float seconds) {
  return Property<Object, Vec2>(*target, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween Tween::MoveX(const ObjectRef& target, float to, float seconds) {
  return Axis(*target, &Object::Position, &Object::SetPosition, &Vec2::x, to, seconds);
}

Tween Tween::MoveY(const ObjectRef& target, float to, float seconds) {
  return Axis(*target, &Object::Position, &Object::SetPosition, &Vec2::y, to, seconds);
}

Tween Tween::LocalMove(const ObjectRef& target, Vec2 to, float seconds) {
  return Property<Object, Vec2>(*target, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(const ObjectRef& target, float to, float seconds) {
  return Axis(*target, &Object::LocalPosition, &Object::SetLocalPosition, &Vec2::x, to, seconds);
}

Tween Tween::LocalMoveY(const ObjectRef& target, float to, float seconds) {
  return Axis(*target, &Object::LocalPosition, &Object::SetLocalPosition, &Vec2::y, to, seconds);
}

Tween Tween::AnchoredMove(const ObjectRef& target, Vec2 to, float seconds) {
  return Property<Object, Vec2>(*target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, to, seconds);
}

Tween Tween::AnchoredMoveX(const ObjectRef& target, float to, float seconds) {
  return Axis(*target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, &Vec2::x, to, seconds);
}

Tween Tween::AnchoredMoveY(const ObjectRef& target, float to, float seconds) {
  return Axis(*target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, &Vec2::y, to, seconds);
}

Tween Tween::Scale(const ObjectRef& target, Vec2 to, float seconds) {
  return Property<Object, Vec2>(*target, &Object::Scale, &Object::SetScale, to, seconds);
}

Tween Tween::ScaleX(const ObjectRef& target, float to, float seconds) {
  return Axis(*target, &Object::Scale, &Object::SetScale, &Vec2::x, to, seconds);
}

Tween Tween::ScaleY(const ObjectRef& target, float to, float seconds) {
  return Axis(*target, &Object::Scale, &Object::SetScale, &Vec2::y, to, seconds);
}

Tween Tween::Resize(const ObjectRef& target, Vec2 to, float seconds) {
  return Property<Object, Vec2>(*target, &Object::Size, &Object::SetSize, to, seconds);
}

// Adds a parabola to the straight way for each jump: 0 at phase 0 and 1, and `height` at 0.5. With
// 2 jumps, share 0.25 is the top of the first; at share 1 the phase wraps to 0, so it lands on
// `to`. Linear ease gives all jumps the same time.
Tween Tween::Jump(const ObjectRef& target, Vec2 to, float height, int jumps, float seconds) {
  Object& object = *target;
  const auto begin = [=, &object] {
    return [=, &object, from = object.Position()](float share) {
      const float phase = std::fmod(share * static_cast<float>(jumps), 1.0F);
      object.SetPosition(Between(from, to, share) + Vec2{0, 4 * height * phase * (1 - phase)});
    };
  };
  return Create(object, seconds, begin).Ease(Gushmore::Ease::Linear);
}

Tween Tween::Path(const ObjectRef& target, std::vector<Vec2> points, float seconds, PathType type) {
  Object& object = *target;
  return Create(object, seconds, [=, &object] {
    std::vector<Vec2> all{object.Position()};
    all.insert(all.end(), points.begin(), points.end());
    return [&object, route = Route::AtEvenSpeed(type == PathType::CatmullRom ? Smoothed(all) : all)](float share) {
      object.SetPosition(route.At(share));
    };
  });
}

Tween Tween::Shake(const ObjectRef& target, Vec2 strength, float seconds, int shakesPerSecond, float scatterDegrees) {
  Object& object = *target;
  // 0.1 s at 10 a second would be a single shake, which is raised to 2 so that something moves.
  const int shakes = std::max(2, Saturate<int>(seconds * static_cast<float>(shakesPerSecond)));
  const auto begin = [=, &object] {
    return [&object, route = ShakeRoute(object.AnchoredPosition(), strength, shakes, scatterDegrees)](float share) {
      object.SetAnchoredPosition(route.At(share));
    };
  };
  return Create(object, seconds, begin).Ease(Gushmore::Ease::Linear);
}

// Borrows the shake route with the angle as x; y is ignored. The direction's x part lies between
// -1 and 1, so the angle stays within `degrees` of where it began.
Tween Tween::ShakeRotation(const ObjectRef& target, float degrees, float seconds, int shakesPerSecond) {
  Object& object = *target;
  const int shakes = std::max(2, Saturate<int>(seconds * static_cast<float>(shakesPerSecond)));
  const auto begin = [=, &object] {
    return
        [&object, route = ShakeRoute({object.Rotation(), 0}, {degrees, degrees}, shakes, kShakeRotationScatterDegrees)](
            float share) { object.SetRotation(route.At(share).x); };
  };
  return Create(object, seconds, begin).Ease(Gushmore::Ease::Linear);
}

// Interpolates the plain numbers and does not look for the shorter way: from a rotation of 350 to
// 10 it turns back through 340 degrees.
Tween Tween::Rotate(const ObjectRef& target, float degrees, float seconds) {
  return Property(*target, &Object::Rotation, &Object::SetRotation, degrees, seconds);
}

// `from` is read once, so loops do not add up: from 30 by 90, each restarted loop runs from 30 to
// 120.
Tween Tween::RotateBy(const ObjectRef& target, float degrees, float seconds) {
  Object& object = *target;
  return Create(object, seconds, [degrees, &object] {
    return [degrees, &object, from = object.Rotation()](float share) { object.SetRotation(from + degrees * share); };
  });
}

Tween Tween::Fade(const Ref<Graphic>& target, float alpha, float seconds) {
  return Property(*target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tween::Fade(const Ref<Object>& target, float alpha, float seconds) {
  return Property(*target, &Object::Alpha, &Object::SetAlpha, alpha, seconds);
}

Tween Tween::Tint(const Ref<Graphic>& target, Color to, float seconds) {
  return Property(*target, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

// `apply` needs a living owner: `GetOwner` returns null for an unowned callback, which leaves the
// tween no target to be tied to.
Tween Tween::Value(float from, float to, float seconds, const Callback<float>& apply) {
  return Create(*Ref<const Tracked>(apply.GetOwner()), seconds,
                [=] { return [=](float share) { apply(Between(from, to, share)); }; });
}

}  // namespace Korvane::Gushmore
