#include "platform/window/texture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/render/texture_prefetch.h"
#include "engine/render/texture_releases.h"
#include "platform/pictures/bitmap.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

using namespace std::chrono_literals;

/// A cache on SDL's own software renderer, which needs no window.
class TextureCacheTest : public testing::Test {
 protected:
  TextureCacheTest() {
    page.width = page.height = 4;
    page.pixels.assign(std::size_t{4} * 4 * 4, 255);
    EXPECT_TRUE((Bitmap{1, 1, {255, 0, 0, 255}}.SavePng(folder / "dot.png")));
    picture.file = folder / "dot.png";
  }

  /// Draws these textures in a frame of their own, and says which of them the cache then holds.
  std::pair<SDL_Texture*, SDL_Texture*> Draw(std::initializer_list<const Texture*> textures) {
    DrawList frame;
    const Rect square{{0, 0}, {1, 1}};
    for (const Texture* texture : textures) frame.AddRect({.texture = texture, .clip = square}, {}, square, {});
    EXPECT_TRUE(cache.Prepare(frame, 10s));
    return {cache.Find({.texture = &page}), cache.Find({.texture = &picture})};
  }

  const TempFolder folder;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                         SDL_DestroyRenderer};
  TextureCache cache{renderer.get(), true};
  Texture page;
  Texture picture;
};

TEST_F(TextureCacheTest, APageOfGlyphsOutlivesScenesUntilItIsReleased) {
  const auto [uploadedPage, uploadedPicture] = Draw({&page, &picture});
  ASSERT_NE(uploadedPage, nullptr);
  ASSERT_NE(uploadedPicture, nullptr);

  Draw({});
  cache.ReleaseUnused();
  for (int frame = 0; frame < 3600; ++frame) Draw({});
  EXPECT_EQ(Draw({&page}), std::make_pair(uploadedPage, static_cast<SDL_Texture*>(nullptr)));

  // Released while it is still on the screen, it goes with the first frame that does without it.
  TextureReleases::Add(page);
  EXPECT_EQ(Draw({&page}).first, uploadedPage);
  EXPECT_EQ(Draw({}).first, nullptr);
}

TEST_F(TextureCacheTest, APrefetchedPictureIsUploadedBeforeItsFrameAndKeptAcrossScenesUntilShown) {
  TexturePrefetch::Add(picture);
  SDL_Texture* uploaded = nullptr;
  for (const auto giveUp = std::chrono::steady_clock::now() + 10s; !uploaded;) {
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "never uploaded";
    std::this_thread::sleep_for(1ms);
    Draw({});
    cache.ReleaseUnused();
    uploaded = cache.Find({.texture = &picture});
  }

  EXPECT_EQ(Draw({&picture}).second, uploaded);
  Draw({});
  cache.ReleaseUnused();
  EXPECT_EQ(Draw({}).second, nullptr);
}

}  // namespace
}  // namespace Korvane::Gushmore
