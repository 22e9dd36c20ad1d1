/*
 * Places box colliders and a falling stone in a small scene, then checks what a downward ray meets
 * and where the stone comes to rest.
 */
#include "engine/physics/physics.h"
#include "engine/physics/falling_body.h"
#include "support/engine_test.h"

namespace Korvane::Gushmore {
namespace {

class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadScene(R"(<object name="lower" at="0 -2"><BoxCollider/></object><object name="upper"><BoxCollider/></object>
      <object name="tool" at="0 2"><BoxCollider touchOnly="true"/></object>
      <object name="stone" at="0.4 3"><CircleCollider radius="0.2"/><FallingBody/></object>)");
  }
};

TEST_F(PhysicsTest, ARayMeetsTheColliderAroundItsStartOrTheNextBelow) {
  Named<Collider>("upper")->SetPassable(true);
  // The ray starts inside the tool's box, which is touchOnly and ignored. The upper box is found
  // even though it is passable.
  EXPECT_EQ(Physics::RaycastDown({0, 2}), Named<Collider>("upper"));
  EXPECT_EQ(Physics::RaycastDown({0, -0.4F}), Named<Collider>("upper"));
  EXPECT_EQ(Physics::RaycastDown({0, -0.6F}), Named<Collider>("lower"));
  EXPECT_FALSE(Physics::RaycastDown({1, 2}));
  Named("upper")->Destroy();
  EXPECT_EQ(Physics::RaycastDown({0, 2}), Named<Collider>("lower"));
}

TEST_F(PhysicsTest, ABodyRestsOnWhatIsSolidAndFallsOnWhenThatGivesWay) {
  RunFor(2);
  // The box's top at 0.5 plus the radius of 0.2 gives 0.7. Once the upper box is passable, the
  // lower one gives -2 + 0.5 + 0.2 = -1.3.
  EXPECT_THAT(Named("stone")->Position(), IsAt(0.4, 0.7));
  Named<Collider>("upper")->SetPassable(true);
  RunFor(2);
  EXPECT_THAT(Named("stone")->Position(), IsAt(0.4, -1.3));
  EXPECT_TRUE(Named<FallingBody>("stone")->IsResting());
}

}  // namespace

}  // namespace Korvane::Gushmore
