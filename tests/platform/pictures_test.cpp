#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/files/files.h"
#include "platform/frame_queue.h"
#include "platform/pictures/bitmap.h"
#include "platform/pictures/folder_pictures.h"
#include "platform/pictures/pictures.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

using namespace std::chrono_literals;

/// Runs `work` in a child process, so that what it does to memory and limits stays there, and passes when it returns
/// true. A child still running after `patience` is killed and fails: a lock that another thread held at the fork is
/// held in the child for ever.
testing::AssertionResult InChild(const std::function<bool()>& work, std::chrono::seconds patience = 20s) {
  const pid_t child = fork();
  if (child < 0) return testing::AssertionFailure() << "no child process";
  if (child == 0) _exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return testing::AssertionFailure() << "the child was still running after " << patience.count() << " s";
    }
    std::this_thread::sleep_for(10ms);
  }
  if (!WIFEXITED(status)) return testing::AssertionFailure() << "the child was ended by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) != EXIT_SUCCESS) return testing::AssertionFailure() << "the child failed";
  return testing::AssertionSuccess();
}

/// Stores pictures in a folder of its own and answers whether each was stored.
class PictureShelf {
 public:
  explicit PictureShelf(const std::filesystem::path& folder) : _pictures(folder, _queue) {}

  bool Save(std::string_view name, const std::string& bytes, int maxSide = Bitmap::kMaxSide) {
    std::optional<bool> stored;
    _pictures.Save(name, bytes, maxSide, [&stored](bool answer) { stored = answer; });
    EXPECT_FALSE(stored) << "answered inside the call";
    _pictures.AwaitStored(std::chrono::seconds(20));
    _queue.Pump();
    return stored.value();
  }

  FolderPictures& Pictures() { return _pictures; }

 private:
  FrameQueue _queue;
  FolderPictures _pictures;
};

std::string JpegOf(int width, int height) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
  std::string encoded(std::size_t{4} * width * height + 4096, '\0');
  SDL_RWops* const stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
  EXPECT_EQ(IMG_SaveJPG_RW(surface.get(), stream, 0, 90), 0) << SDL_GetError();
  encoded.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
  SDL_RWclose(stream);
  return encoded;
}

// A marker may be preceded by any number of 0xFF fill bytes. One before the first marker turns that marker into what
// looks like a segment's length, which leads past the end of the picture, where a smaller frame header waits.
std::string WithFillByte(std::string jpeg, bool falseFrameBehind) {
  EXPECT_EQ(jpeg.substr(0, 4), "\xFF\xD8\xFF\xE0");
  jpeg.insert(2, 1, '\xFF');
  if (!falseFrameBehind) return jpeg;
  constexpr std::size_t kMisreadSegment = 2 + 2 + 0xE000;
  EXPECT_LT(jpeg.size(), kMisreadSegment);
  jpeg.resize(kMisreadSegment, '\0');
  return jpeg + std::string("\xFF\xC0\x00\x11\x08\x00\x08\x00\x08\x03", 10) + std::string(15, '\0');
}

std::string WithFrameSize(std::string jpeg, int side) {
  const std::size_t frame = jpeg.find("\xFF\xC0");
  EXPECT_NE(frame, std::string::npos);
  for (const std::size_t offset : {frame + 5, frame + 7}) {
    jpeg[offset] = static_cast<char>(side >> 8);
    jpeg[offset + 1] = static_cast<char>(side & 0xFF);
  }
  return jpeg;
}

TEST(FolderPictures, MeasuresAJpegAsItsDecoderDoes) {
  struct Case {
    const char* what;
    std::string jpeg;
    int maxSide;
    std::optional<Vec2> stored;
  };
  const std::string wide = JpegOf(600, 8);
  const std::string small = JpegOf(16, 16);
  const Case cases[] = {
      {"within the limit", wide, 600, Vec2{600, 8}},
      {"past the limit", wide, 512, std::nullopt},
      {"past the limit behind a fill byte", WithFillByte(wide, true), 512, std::nullopt},
      {"a fill byte alone", WithFillByte(small, false), 512, Vec2{16, 16}},
      {"claims 16000 a side", WithFillByte(WithFrameSize(small, 16000), true), 512, std::nullopt},
  };
  const TempFolder folder;
  PictureShelf shelf(folder.Path());
  for (const Case& test : cases) {
    EXPECT_EQ(shelf.Save("shot", test.jpeg, test.maxSide), test.stored.has_value()) << test.what;
    if (test.stored) {
      EXPECT_EQ(shelf.Pictures().LoadSprite("shot").Size(), *test.stored) << test.what;
    }
    std::filesystem::remove(folder / "shot.png");
  }
}

// A grey progressive JPEG whose last scan comes `repeats` times more. That scan refines coefficients that are all
// nought, so each repeat stays sound, and each one is a pass of the decoder over the whole picture.
std::string JpegOfRepeatedScans(int side, int repeats) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* encoded = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &encoded, &size);
  jpeg.image_width = jpeg.image_height = side;
  jpeg.input_components = 1;
  jpeg.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&jpeg);
  const jpeg_scan_info scans[] = {{1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 1}, {1, {0}, 1, 63, 1, 0}};
  jpeg.scan_info = scans;
  jpeg.num_scans = std::size(scans);
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<JSAMPLE> row(side, 128);
  for (JSAMPROW line = row.data(); jpeg.next_scanline < jpeg.image_height;) jpeg_write_scanlines(&jpeg, &line, 1);
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string picture(reinterpret_cast<const char*>(encoded), size);
  std::free(encoded);

  const std::size_t lastScan = picture.rfind("\xFF\xDA");
  const std::size_t end = picture.size() - 2;
  const std::string scan = picture.substr(lastScan, end - lastScan);
  picture.resize(end);
  for (int repeat = 0; repeat < repeats; ++repeat) picture += scan;
  return picture + "\xFF\xD9";
}

TEST(FolderPictures, QuittingDoesNotWaitForALongDecode) {
  constexpr int kSide = 512;
  const std::string picture = JpegOfRepeatedScans(kSide, 100'000);
  ASSERT_LE(picture.size(), PictureStore::MaxEncodedBytes(kSide));
  const TempFolder folder;
  FrameQueue queue;
  auto pictures = std::make_unique<FolderPictures>(folder.Path(), queue);
  pictures->Save("slow", picture, kSide, [](bool) {});
  pictures->AwaitStored(std::chrono::milliseconds(300));
  ASSERT_FALSE(std::filesystem::exists(folder / "slow.png")) << "decoded too soon to show anything";

  const auto quitting = std::chrono::steady_clock::now();
  pictures.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::seconds(1));
  EXPECT_FALSE(std::filesystem::exists(folder / "slow.png"));
}

std::string BigEndian(std::uint32_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
          static_cast<char>(number)};
}

std::uint32_t Crc(std::string_view bytes, std::uint32_t crc = 0) {
  return crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
}

std::string PngChunk(std::string_view type, std::string_view data) {
  return BigEndian(data.size()) + std::string(type) + std::string(data) + BigEndian(Crc(data, Crc(type)));
}

std::string Deflated(z_stream& stream, std::string_view bytes, int flush) {
  std::string deflated(deflateBound(&stream, bytes.size()) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
  stream.avail_out = static_cast<uInt>(deflated.size());
  EXPECT_NE(deflate(&stream, flush), Z_STREAM_ERROR);
  deflated.resize(deflated.size() - stream.avail_out);
  return deflated;
}

// A zlib stream of `head` and then `zeros` zero bytes. The zeros are deflated a block at a time from a reset state, so
// that one block's bytes repeated make them all, and a gigabyte takes a megabyte and no time to make.
std::string ZlibOf(std::string_view head, std::size_t zeros = 0) {
  constexpr std::size_t kBlock = 4 << 20;
  z_stream stream{};
  EXPECT_EQ(deflateInit(&stream, Z_BEST_COMPRESSION), Z_OK);
  std::string compressed = Deflated(stream, head, Z_FULL_FLUSH);
  uLong check = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(head.data()), head.size());
  if (zeros >= kBlock) {
    const std::string block(kBlock, '\0');
    const std::string deflatedBlock = Deflated(stream, block, Z_FULL_FLUSH);
    const uLong blockCheck = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(block.data()), kBlock);
    for (; zeros >= kBlock; zeros -= kBlock) {
      compressed += deflatedBlock;
      check = adler32_combine(check, blockCheck, kBlock);
    }
  }
  const std::string rest(zeros, '\0');
  compressed += Deflated(stream, rest, Z_FINISH);
  check = adler32(check, reinterpret_cast<const Bytef*>(rest.data()), rest.size());
  deflateEnd(&stream);
  compressed.replace(compressed.size() - 4, 4, BigEndian(check));
  return compressed;
}

std::string PngFile(int width, int height, std::string_view depthAndKind, std::string_view chunks,
                    std::string_view imageData) {
  const std::string header = BigEndian(width) + BigEndian(height) + std::string(depthAndKind) + std::string(3, '\0');
  return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + std::string(chunks) + PngChunk("IDAT", imageData) +
         PngChunk("IEND", "");
}

/// A PNG written chunk by chunk, so that it can hold what an encoder would not write.
struct PngOf {
  int width = 8;
  int height = 8;
  /// Between the header and the image data.
  std::string chunks;
  /// Image data past the rows, each a zero.
  std::size_t extraZeros = 0;

  // Grey, eight bits, each row as light as its number.
  operator std::string() const {
    std::string rows;
    for (int row = 0; row < height; ++row) {
      rows += '\0';
      rows.append(width, static_cast<char>(row));
    }
    return PngFile(width, height, std::string("\x08\x00", 2), chunks, ZlibOf(rows, extraZeros));
  }
};

std::string TextChunks(std::string_view type, int count, std::size_t inflatedBytes) {
  const std::string keyword("Comment\0", 8);
  const std::string compressed = ZlibOf(std::string(inflatedBytes, 'a'));
  const std::string chunk =
      PngChunk(type, keyword + (type == "iTXt" ? std::string("\1\0\0\0", 4) : std::string(1, '\0')) + compressed);
  std::string chunks;
  for (int copy = 0; copy < count; ++copy) chunks += chunk;
  return chunks;
}

bool IsGreyOfRows(const std::optional<Bitmap>& bitmap, int side) {
  if (!bitmap || bitmap->width != side || bitmap->height != side) return false;
  const auto at = [&bitmap, side](int x, int y) { return &bitmap->pixels[std::size_t{4} * (y * side + x)]; };
  const int row = side - 1;
  return at(side - 1, row)[0] == static_cast<std::uint8_t>(row) && at(0, row)[3] == 255;
}

std::size_t KibibytesOf(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string name; status >> name;) {
    std::size_t kibibytes = 0;
    if (name == field && status >> kibibytes) return kibibytes;
  }
  return 0;
}

TEST(Bitmap, ReadsNoTextOfAPng) {
  constexpr int kSide = 512;
  constexpr std::size_t kMostGrowth = 32 << 10;
  // A few kilobytes of each inflate to megabytes; read, they would take 192 MiB.
  const auto many = [](std::string_view type) { return TextChunks(type, 48, 4 << 20); };
  struct Case {
    const char* what;
    std::string png;
    bool decoded;
  };
  const Case cases[] = {
      {"a few texts",
       PngOf{kSide, kSide,
             PngChunk("tEXt", std::string("Title\0Oil", 9)) + TextChunks("zTXt", 1, 100) + TextChunks("iTXt", 1, 100)},
       true},
      {"many compressed texts", PngOf{kSide, kSide, many("zTXt")}, true},
      {"many international texts", PngOf{kSide, kSide, many("iTXt")}, true},
      {"many texts in a picture too large", PngOf{16000, 1, many("zTXt")}, false},
  };
  for (const Case& test : cases) {
    ASSERT_LE(test.png.size(), PictureStore::MaxEncodedBytes(kSide)) << test.what;
    const auto decodesWithLittleMemory = [&test] {
      const std::size_t before = KibibytesOf("VmRSS:");
      const auto bitmap = Bitmap::Decode(test.png, kSide);
      const std::size_t growth = KibibytesOf("VmHWM:") - before;
      if (growth > kMostGrowth) std::cerr << test.what << ": decoding took " << growth / 1024 << " MiB more\n";
      return growth <= kMostGrowth && (test.decoded ? IsGreyOfRows(bitmap, kSide) : !bitmap);
    };
    EXPECT_TRUE(InChild(decodesWithLittleMemory)) << test.what;
  }
}

std::chrono::nanoseconds ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

TEST(Bitmap, ReadsAPngNoFurtherThanTheRowsOfItsHeader) {
  constexpr int kSide = 512;
  const std::string png = PngOf{kSide, kSide, {}, std::size_t{512} << 20};
  ASSERT_LE(png.size(), PictureStore::MaxEncodedBytes(kSide));
  const auto start = ThreadTime();
  const auto bitmap = Bitmap::Decode(png, kSide);
  EXPECT_LT(ThreadTime() - start, 250ms) << "inflated what follows the rows";
  EXPECT_TRUE(IsGreyOfRows(bitmap, kSide));
}

TEST(Bitmap, StopsDecodingAPngWhenAsked) {
  constexpr int kSide = Bitmap::kMaxSide;
  constexpr int kBytesPerPixel = 8;
  // The largest there is, at sixteen bits a channel of red, green, blue and alpha.
  const std::size_t rows = std::size_t{kSide} * (1 + kSide * kBytesPerPixel);
  const std::string png = PngFile(kSide, kSide, "\x10\x06", "", ZlibOf("", rows));
  using Clock = std::chrono::steady_clock;
  const auto wholeStart = Clock::now();
  ASSERT_TRUE(Bitmap::Decode(png, kSide));
  const auto whole = Clock::now() - wholeStart;
  // The stop is seen from the first row on. Filling the picture's memory before it takes up to half of a whole decode
  // under a sanitizer, so a stop at a fixed moment could come before any row.
  std::stop_source stop;
  std::optional<Bitmap> bitmap;
  const auto start = Clock::now();
  std::jthread decoding([&] { bitmap = Bitmap::Decode(png, kSide, stop.get_token()); });
  std::this_thread::sleep_for(whole / 2);
  stop.request_stop();
  decoding.join();
  EXPECT_LT(Clock::now() - start, whole * 3 / 4) << "a whole decode takes " << whole / 1ms << " ms";
  EXPECT_FALSE(bitmap);
}

TEST(FolderPictures, RunningOutOfMemoryOnlyLosesThePicture) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer takes more address space than the limit leaves";
#endif
  constexpr int kSide = Bitmap::kMaxSide;
  const TempFolder folder;
  const Bitmap small{1, 1, {1, 2, 3, 255}};
  const Bitmap large{kSide, kSide, std::vector<std::uint8_t>(std::size_t{4} * kSide * kSide, 255)};
  ASSERT_TRUE(small.SavePng(folder / "small.png"));
  ASSERT_TRUE(large.SavePng(folder / "large.png"));
  const std::string smallPng = ReadFile(folder / "small.png").value();
  const std::string largePng = ReadFile(folder / "large.png").value();

  const auto losesOnlyTheLargePicture = [&folder, &smallPng, &largePng] {
    PictureShelf shelf(folder / "shelf");
    // The picture thread starts, so that only decoding is left to need much memory.
    const bool smallStored = shelf.Save("small", smallPng);
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    constexpr rlim_t kRoom = 32 << 20;
    const rlimit limit{pages * sysconf(_SC_PAGESIZE) + kRoom, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    const bool largeStored = shelf.Save("large", largePng);
    return smallStored && !largeStored;
  };
  EXPECT_TRUE(InChild(losesOnlyTheLargePicture));
}

TEST(FolderPictures, KeepsOnlySoundPicturesUnderSafeNames) {
  const TempFolder folder;
  const Bitmap picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
  ASSERT_TRUE(picture.SavePng(folder / "download.png"));
  const std::string png = ReadFile(folder / "download.png").value();
  PictureShelf shelf(folder / "data");
  FolderPictures& pictures = shelf.Pictures();
  const auto save = [&shelf](std::string_view name, const std::string& bytes, int maxSide = Bitmap::kMaxSide) {
    return shelf.Save(name, bytes, maxSide);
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
