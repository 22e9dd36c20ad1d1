/*
 * Checks the order in which a pool reuses objects, what Clear removes, and that destroyed objects
 * are not handed out.
 */
#include "core/pools/scene_object_pool.h"
#include "support/engine_test.h"

namespace Korvane::Gushmore {

namespace {

using PoolTest = EngineTest;

TEST_F(PoolTest, ReusesOldestFirstAndClearsOnlyWhatIsFree) {
  LoadScene(R"(<object name="holder"/>)");
  SceneObjectPool pool(Template("kit/icon"), Named("holder"), 2);
  const auto first = pool.Obtain();
  const auto second = pool.Obtain();
  const auto surplus = pool.Obtain();
  for (const auto& object : {first, second, surplus}) pool.Free(object);

  EXPECT_EQ(pool.Peak(), 2);
  EXPECT_EQ(pool.Obtain(), first);
  pool.Clear();
  // Only second is gone: first is in use again, and surplus, obtained beyond the two, is not
  // cleared either.
  EXPECT_EQ(Named("holder")->Children(), (std::vector{first, surplus}));
  EXPECT_THROW(pool.Free(nullptr), std::invalid_argument);
}

TEST_F(PoolTest, SkipsAFreeObjectThatHasBeenDestroyed) {
  LoadScene("");
  SceneObjectPool pool(Template("kit/icon"), nullptr);
  const auto object = pool.Obtain();
  pool.Free(object);
  object->Destroy();
  // Lets the destruction take effect while the pool still lists the object as free.
  Frames(1);
  EXPECT_TRUE(pool.Obtain());
}

}  // namespace

}  // namespace Korvane::Gushmore
