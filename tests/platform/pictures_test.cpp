#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/files.h"
#include "platform/frame_queue.h"
#include "platform/pictures/bitmap.h"
#include "platform/pictures/folder_pictures.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

TEST(FolderPictures, KeepsOnlySoundPicturesUnderSafeNames) {
  const TempFolder folder;
  const Bitmap picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
  ASSERT_TRUE(picture.SavePng(folder / "download.png"));
  const std::string png = ReadFile(folder / "download.png").value();
  FrameQueue queue;
  FolderPictures pictures(folder / "data", queue);
  const auto save = [&](std::string_view name, const std::string& bytes, int maxSide = Bitmap::kMaxSide) {
    std::optional<bool> stored;
    pictures.Save(name, bytes, maxSide, [&stored](bool answer) { stored = answer; });
    EXPECT_FALSE(stored) << "answered inside the call";
    pictures.AwaitStored(std::chrono::seconds(20));
    queue.Pump();
    return stored.value();
  };

  ASSERT_TRUE(save("Ads/game.one", png));
  EXPECT_EQ(pictures.LoadSprite("Ads/game.one").Size(), (Vec2{2, 1}));
  EXPECT_EQ(Bitmap::Load(folder / "data/Ads/game.one.png").value().pixels, picture.pixels);

  EXPECT_FALSE(save("Ads/../../outside", png));
  EXPECT_FALSE(save("page", "<html>"));
  EXPECT_FALSE(save("cut", png.substr(0, 40)));
  EXPECT_FALSE(save("small", png, 1));
  EXPECT_FALSE(save("bounded", png, -1)) << "a negative bound lets nothing through, not everything";
  EXPECT_FALSE(pictures.LoadSprite("page"));

  ASSERT_TRUE(save("Ads/game.two", png));
  pictures.KeepOnly("Ads", {"game.two"});
  pictures.KeepOnly("..", {});
  EXPECT_FALSE(pictures.LoadSprite("Ads/game.one"));
  EXPECT_TRUE(pictures.LoadSprite("Ads/game.two"));
  EXPECT_TRUE(std::filesystem::exists(folder / "download.png"));

  constexpr int kTooWide = Bitmap::kMaxSide + 1;
  ASSERT_TRUE((Bitmap{kTooWide, 1, std::vector<std::uint8_t>(std::size_t{4} * kTooWide)}.SavePng(folder / "wide.png")));
  EXPECT_FALSE(save("wide", ReadFile(folder / "wide.png").value()));
}

TEST(Bitmap, HalvesIntoAveragesOfWhatEachPixelCovers) {
  struct Case {
    const char* what;
    Bitmap from;
    Bitmap half;
  };
  const Case cases[] = {
      {"a square of four",
       {2, 2, {0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 255, 255, 0, 0, 255}},
       {1, 1, {128, 64, 64, 191}}},
      // The third column would be lost if it were not counted into the last pixel.
      {"an odd row", {3, 1, {30, 0, 0, 255, 60, 0, 0, 255, 90, 0, 0, 255}}, {1, 1, {60, 0, 0, 255}}},
      {"a column stays a pixel wide", {1, 2, {10, 20, 30, 40, 30, 40, 50, 60}}, {1, 1, {20, 30, 40, 50}}},
      {"a single pixel", {1, 1, {1, 2, 3, 4}}, {1, 1, {1, 2, 3, 4}}},
  };
  for (const Case& test : cases) {
    const Bitmap half = test.from.Halved();
    EXPECT_EQ(half.width, test.half.width) << test.what;
    EXPECT_EQ(half.height, test.half.height) << test.what;
    EXPECT_EQ(half.pixels, test.half.pixels) << test.what;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
