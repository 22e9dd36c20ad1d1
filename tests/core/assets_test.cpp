/*
 * Follows a picture through its object's life: switching the object off takes the sprite away and
 * switching it on brings it back, but textures are released only on destruction.
 */
#include "engine/render/sprite_graphic.h"
#include "engine/render/texture_releases.h"
#include "support/engine_test.h"

namespace Korvane::Gushmore {
namespace {

using AssetsTest = EngineTest;

TEST_F(AssetsTest, APictureIsHeldWhileItsObjectIsActiveAndReleasedWithIt) {
  LoadScene(R"(<object name="card"><SpriteRenderer/><AddressableLoadAssets data="icons/oil"/>
    <AddressableReleaser releasableReferences="icons/oil icons/gift"/></object>)");
  const Sprite oil = Sprite::Named("icons/oil");
  const auto card = Named<SpriteGraphic>("card");
  for (const bool active : {true, false, true}) {
    card->SetActive(active);
    EXPECT_EQ(card->GetSprite() == oil, active);
  }
  EXPECT_TRUE(TextureReleases::Take().empty());

  card->GetObject()->Destroy();
  Frames(1);
  // The gift icon was never shown, yet it is released too, because the releaser lists it.
  EXPECT_THAT(TextureReleases::Take(),
              testing::UnorderedElementsAre(oil.GetTexture().id, Sprite::Named("icons/gift").GetTexture().id));
}

}  // namespace
}  // namespace Korvane::Gushmore
