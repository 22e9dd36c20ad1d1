#include "locations/scenery/route.h"

namespace Korvane::Gushmore {

/// A bird that flies one fixed round, partly beyond the screen's edges.
class Bird : public Component {
 protected:
  void Fly(Vec2 from, std::initializer_list<RouteLeg> legs) {
    Self().SetPosition(from);
    LoopRoute(this, legs, Ease::OutQuad);
  }
};

/// Swoops down from the top and leaves to the left.
class SwoopingBird : public Bird {
  void Start() override {
    Fly({-1.8F, 6.6F},
        {{1, {5.2F, 3.6F}, 10}, {-1, {-5.8F, 1.6F}, 20}, {-1, {-14.8F, 6.6F}, 20}, {1, {-1.8F, 6.6F}, 20}});
  }
};

/// Climbs across the screen from each side in turn.
class ClimbingBird : public Bird {
  void Start() override {
    Fly({5.2F, -0.4F}, {{-1, {-5.8F, 5.6F}, 20}, {1, {-5.8F, -0.4F}, 4}, {1, {5.2F, 3.6F}, 20}, {1, {5.2F, -0.4F}, 4}});
  }
};

class DesertBirdOneAnim final : public SwoopingBird {};
class SiberiaBirdOneAnim final : public SwoopingBird {};
class DesertBirdTwoAnim final : public ClimbingBird {};
class SiberiaBirdTwoAnim final : public ClimbingBird {};

/// Zigzags over the whole sky; its picture faces left.
class DesertBirdThreeAnim final : public Bird {
  void Start() override {
    Fly({-5.8F, -1.4F}, {{-1, {5.2F, 6.6F}, 20}, {1, {-5.8F, 6.6F}, 4}, {1, {5.2F, 2.6F}, 4}, {1, {-5.8F, -1.4F}, 20}});
  }
};

GUSHMORE_COMPONENT(DesertBirdOneAnim);
GUSHMORE_COMPONENT(DesertBirdTwoAnim);
GUSHMORE_COMPONENT(DesertBirdThreeAnim);
GUSHMORE_COMPONENT(SiberiaBirdOneAnim);
GUSHMORE_COMPONENT(SiberiaBirdTwoAnim);

}  // namespace Korvane::Gushmore
