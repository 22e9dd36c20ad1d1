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

TEST_F(TextureCacheTest, APrefetchedPictureIsUploadedBeforeItsFrameAndKeptThroughTheNextSceneChange) {
  TexturePrefetch::Add(picture);
  SDL_Texture* uploaded = nullptr;
  for (const auto giveUp = std::chrono::steady_clock::now() + 10s; !uploaded;) {
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "never uploaded";
    std::this_thread::sleep_for(1ms);
    uploaded = Draw({}).second;
  }
  // Asked for while the scene that shows it is being entered, it outlasts that scene's change, but not the next.
  cache.ReleaseUnused();
  EXPECT_EQ(Draw({}).second, uploaded);
  cache.ReleaseUnused();
  EXPECT_EQ(Draw({}).second, nullptr);

  TexturePrefetch::Add(picture);
  cache.ReleaseUnused();
  ASSERT_NE(Draw({&picture}).second, nullptr);
  Draw({});
  cache.ReleaseUnused();
  EXPECT_EQ(Draw({}).second, nullptr) << "once shown, it goes like any other picture";
}

/// Icons of 8 by 8 pixels, drawn at 8 pixels across at scale 1 on a screen of 100 pixels a unit.
class ScreenSizedPictures : public TextureCacheTest {
 protected:
  ScreenSizedPictures() {
    EXPECT_TRUE((Bitmap{8, 8, std::vector<std::uint8_t>(std::size_t{4} * 8 * 8, 200)}.SavePng(folder / "icon.png")));
  }

  static constexpr Rect kClip{{-10, -10}, {10, 10}};

  Texture Icon() const {
    Texture icon;
    icon.file = folder / "icon.png";
    icon.naturalWidth = 0.08F;
    return icon;
  }

  /// The width of the texture that holds the icon once a frame draws it this wide on a screen this wide.
  int WidthOnceDrawn(const Texture& icon, std::initializer_list<float> widths, float screenWidth) {
    DrawList frame;
    for (const float width : widths) {
      // Apart, in batches of their own.
      if (!frame.Batches().empty()) frame.AddRect({.texture = &picture, .clip = kClip}, {}, {{0, 0}, {1, 1}}, {});
      frame.AddRect({.texture = &icon, .clip = kClip}, {}, {{0, 0}, {width, width}}, {});
    }
    EXPECT_TRUE(cache.Prepare(frame, 10s, Vec2{screenWidth, screenWidth * 16 / 9}));
    int textureWidth = 0;
    SDL_QueryTexture(cache.Find({.texture = &icon}), nullptr, nullptr, &textureWidth, nullptr);
    return textureWidth;
  }
};

TEST_F(ScreenSizedPictures, APictureShownAtHalfItsSizeOrLessOnAScreenThatSmallIsDecodedSmaller) {
  struct Case {
    std::initializer_list<float> widths;
    float screenWidth;
    int expected;
  };
  const Case cases[] = {
      {{0.08F}, 360, 4},         // at two texels a pixel at its natural size
      {{0.04F}, 360, 4},         // drawn smaller for a moment, it keeps what its natural size needs
      {{0.16F}, 360, 8},         // drawn twice as large
      {{0.08F, 0.16F}, 360, 8},  // and at its natural size too, in the same frame
      {{0.08F}, 720, 8},         // on a larger screen
      {{0.02F}, 720, 8},         // shrunk on a screen that shows its natural size whole
  };
  for (const auto& [widths, screenWidth, expected] : cases) {
    EXPECT_EQ(WidthOnceDrawn(Icon(), widths, screenWidth), expected) << *widths.begin() << " on " << screenWidth;
  }
}

TEST_F(ScreenSizedPictures, AHalvedPictureShownLargerIsDecodedAgainWholeWhileTheHalfStandsIn) {
  const Texture icon = Icon();
  ASSERT_EQ(WidthOnceDrawn(icon, {0.08F}, 360), 4);
  int width = WidthOnceDrawn(icon, {0.16F}, 360);
  for (const auto giveUp = std::chrono::steady_clock::now() + 10s; width == 4;) {
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "never decoded again";
    std::this_thread::sleep_for(1ms);
    width = WidthOnceDrawn(icon, {0.16F}, 360);
  }
  EXPECT_EQ(width, 8);
  EXPECT_EQ(WidthOnceDrawn(icon, {0.08F}, 360), 8) << "once whole, it stays whole";
}

TEST_F(ScreenSizedPictures, PicturesDecodedAgainWhileTheyStandInDoNotDelayThoseThatTheFrameLacks) {
  // Noise, so that each takes a while to decode.
  Bitmap noise{1024, 1024, std::vector<std::uint8_t>(std::size_t{4} * 1024 * 1024)};
  for (std::uint32_t state = 1; std::uint8_t & byte : noise.pixels) byte = (state = state * 1664525 + 1013904223) >> 24;
  ASSERT_TRUE(noise.SavePng(folder / "noise.png"));
  // More than there are decoding threads, each halved at its natural size on this screen.
  std::vector<Texture> standIns(4);
  for (Texture& texture : standIns) {
    texture.file = folder / "noise.png";
    texture.naturalWidth = 2.56F;
    ASSERT_EQ(WidthOnceDrawn(texture, {2.56F}, 1440), 512);
  }

  DrawList frame;
  for (const Texture& texture : standIns) frame.AddRect({.texture = &texture, .clip = kClip}, {}, kClip, {});
  frame.AddRect({.texture = &picture, .clip = kClip}, {}, {{0, 0}, {1, 1}}, {});
  const Vec2 screen{1440, 2560};
  ASSERT_TRUE(cache.Prepare(frame, 10s, screen));
  ASSERT_NE(cache.Find({.texture = &picture}), nullptr);
  // Those decoded again whole by now would have been decoded before the picture that the frame waited for.
  cache.Prepare(frame, 0s, screen);
  for (const Texture& texture : standIns) {
    int width = 0;
    SDL_QueryTexture(cache.Find({.texture = &texture}), nullptr, nullptr, &width, nullptr);
    EXPECT_EQ(width, 512);
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
