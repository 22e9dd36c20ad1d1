/*
 * Runs one of three endless routines, chosen once in Start by the flags: the graph flag wins over
 * the dial flag, and with neither set the object is a bar. The graph rewrites the points of its
 * line, while the dial and the bar start a new tween towards a random target after each wait.
 */
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/line.h"
#include "engine/render/sprite_graphic.h"

namespace Korvane::Gushmore {

/// A dashboard ornament: a running line graph, a twitching dial or a jumping bar.
class BackgroundAnims final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("isGraph", _isGraph)("isCircleGraph", _isCircleGraph)("isXGraph", _isXGraph);
    fields("duration", _duration)("indicateForOxGraph", _indicateForOxGraph)("upArrow", _upArrow);
    fields("downArrow", _downArrow);
  }

 private:
  static constexpr float kDialReach = 100;
  static constexpr float kBarSeconds = 0.7F;

  void Start() override { StartRoutine(_isGraph ? RunGraph() : _isCircleGraph ? RunDial() : RunBar()); }

  static float RandomGraphY() { return Random::Range(-1.8F, -1.2F); }

  /// Distributed like one component of a random unit quaternion, so that the needle favours the middle.
  static float RandomDialAngle() { return kDialReach * Random::InsideUnitCircle().x; }

  Routine RunGraph() {
    const Ref<Line> line = Get<Line>();
    std::vector<Vec2> points = line->Points();
    // The loop below uses back(), which needs at least one point.
    if (points.empty()) co_return;
    for (Vec2& point : points) point.y = RandomGraphY();
    while (true) {
      // Only the heights move, one place to the left, and the last point gets a new one: a, b, c
      // becomes b, c, new.
      for (std::size_t index = 0; index + 1 < points.size(); ++index) points[index].y = points[index + 1].y;
      points.back().y = RandomGraphY();
      line->SetPoints(points);
      co_await Seconds(1);
    }
  }

  Routine RunDial() {
    while (true) {
      Tween::Rotate(this, RandomDialAngle(), _duration);
      // The wait outlasts the turn by at least half a second, so the needle rests before it turns
      // again.
      co_await Seconds(_duration + Random::Range(0.5F, 1.2F));
    }
  }

  Routine RunBar() {
    _previousLength = Self().Scale().x;
    while (true) {
      const float length = Random::Value();
      if (_isXGraph) {
        // The arrow changes when the bar has reached its length, not when it sets off. The length
        // is captured by value because the local is gone by then.
        Tween::ScaleX(this, length, _duration).OnComplete(this, [this, length] { ShowTrend(length); });
      } else {
        Tween::ScaleY(this, length, _duration);
      }
      co_await Seconds(kBarSeconds);
    }
  }

  void ShowTrend(float length) {
    // Going from 0.4 to 0.7 shows the up arrow; an equal length counts as down.
    if (_indicateForOxGraph) _indicateForOxGraph->SetSprite(_previousLength < length ? _upArrow : _downArrow);
    _previousLength = length;
  }

  bool _isGraph = false;
  bool _isCircleGraph = false;
  bool _isXGraph = false;
  float _duration = 0.15F;
  Ref<SpriteGraphic> _indicateForOxGraph;
  Sprite _upArrow;
  Sprite _downArrow;

  float _previousLength = 0;
};

GUSHMORE_COMPONENT(BackgroundAnims);

}  // namespace Korvane::Gushmore
