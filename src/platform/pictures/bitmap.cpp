/*
 * Turns encoded pictures into rows of four-byte RGBA pixels, saves them as PNG, and reworks the
 * pixels in memory. Decode picks the path by signature: PNG goes to the reader of its own,
 * anything else to the JPEG path. That path reads the size from the header first, and then lets
 * SDL_image decode from a stream that can be cut off by a stop token. The pixel methods rely on
 * tightly packed rows, with no padding between them.
 */
#include "platform/pictures/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <string>

#include "platform/files/files.h"
#include "platform/pictures/png_reader.h"

namespace Korvane::Gushmore {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kBytesPerPixel = 4;
constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

/// Turns the JPEG library's fatal errors into a jump back, since by default it would end the program.
struct JpegErrors {
  // Must stay the first member: EscapeFromJpeg gets a pointer to it and casts that back to the
  // whole struct.
  jpeg_error_mgr manager;
  std::jmp_buf escape;
};

[[noreturn]] void EscapeFromJpeg(j_common_ptr jpeg) {
  std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->escape, 1);
}

// The library would otherwise print its warnings to stderr.
void IgnoreJpegMessage(j_common_ptr) {}

// A few bytes can claim a picture of gigabytes, so the header is read before anything is decoded. The library that
// decodes the picture reads it, since any other reading, of fill bytes for one, could find another size.
std::optional<Bitmap::Size> SizeOfJpeg(std::string_view bytes) {
  if (!bytes.starts_with(kJpegSignature)) return std::nullopt;
  jpeg_decompress_struct jpeg{};
  JpegErrors errors{};
  jpeg.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = EscapeFromJpeg;
  errors.manager.output_message = IgnoreJpegMessage;
  // Set before the first call that can fail. An error in any call below lands here, and the zeroed
  // struct can be destroyed even if its creation did not finish. Nothing between here and those
  // calls may need a destructor, since a jump would skip it.
  if (setjmp(errors.escape) != 0) {
    jpeg_destroy_decompress(&jpeg);
    return std::nullopt;
  }
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  // Works out the output size from the header alone, without decoding a row.
  jpeg_calc_output_dimensions(&jpeg);
  const Bitmap::Size size{static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height)};
  jpeg_destroy_decompress(&jpeg);
  return size;
}

/// A JPEG's bytes as SDL_image reads them, which run out once a stop is requested: a JPEG may repeat a scan without
/// end, each one a pass over the whole picture, and megabytes of them would keep the decoder busy for seconds.
struct StoppableBytes {
  std::string_view bytes;
  std::stop_token stop;
  Sint64 position = 0;

  static StoppableBytes& Of(SDL_RWops* stream) { return *static_cast<StoppableBytes*>(stream->hidden.unknown.data1); }

  static Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).bytes.size()); }

  static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    StoppableBytes& source = Of(stream);
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? source.position : Size(stream);
    // Kept within the bytes, so that the remainder computed in Read never turns negative.
    source.position = std::clamp<Sint64>(from + offset, 0, Size(stream));
    return source.position;
  }

  static std::size_t Read(SDL_RWops* stream, void* into, std::size_t size, std::size_t count) {
    StoppableBytes& source = Of(stream);
    // A stop looks like the end of the data to the decoder. A size of zero would divide by zero
    // below.
    if (source.stop.stop_requested() || size == 0) return 0;
    // Only whole items are read: with 10 bytes left and items of 4, two are copied and 2 bytes
    // stay.
    const std::size_t items = std::min(count, static_cast<std::size_t>(Size(stream) - source.position) / size);
    std::memcpy(into, source.bytes.data() + source.position, items * size);
    source.position += static_cast<Sint64>(items * size);
    return items;
  }

  static std::size_t Write(SDL_RWops*, const void*, std::size_t, std::size_t) { return 0; }

  // Frees the stream alone; the bytes belong to whoever opened it.
  static int Close(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
  }

  Stream Open() {
    SDL_RWops* const stream = SDL_AllocRW();
    if (stream != nullptr) {
      *stream = {.size = Size, .seek = Seek, .read = Read, .write = Write, .close = Close, .type = SDL_RWOPS_UNKNOWN};
      // The stream points back to this object, which must outlive it and stay in place. DecodeJpeg
      // therefore declares the source before the stream, so that it is destroyed after it.
      stream->hidden.unknown.data1 = this;
    }
    return {stream, SDL_RWclose};
  }
};

// The codecs would otherwise start on first use, which is not safe on several threads at once.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

std::optional<Bitmap> DecodeJpeg(std::string_view encoded, int maxSide, const std::stop_token& stop) {
  const auto size = SizeOfJpeg(encoded);
  // The longer side decides, so a 4000 by 10 picture is refused at a limit of 3000.
  if (!size || std::max(size->width, size->height) > maxSide) return std::nullopt;
  StartCodecs();
  StoppableBytes source{encoded, stop};
  const Stream stream = source.Open();
  const Surface decoded(IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
  // Cut short, it is a picture whose end is missing.
  if (!decoded || stop.stop_requested()) return std::nullopt;
  // Brings whatever layout the decoder chose into the byte order red, green, blue, alpha.
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
  // At four bytes a pixel SDL needs no padding to align a row, so the pitch is the width times
  // four and the copy is tightly packed.
  return Bitmap{rgba->w, rgba->h, {first, first + std::ptrdiff_t{rgba->pitch} * rgba->h}};
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded, int maxSide, std::stop_token stop) {
  // A caller can lower the limit but not raise it past kMaxSide; a negative one becomes 0.
  maxSide = std::clamp(maxSide, 0, kMaxSide);
  return encoded.starts_with(kPngSignature) ? DecodePng(encoded, maxSide, stop) : DecodeJpeg(encoded, maxSide, stop);
}

std::optional<Bitmap::Size> Bitmap::SizeOf(std::string_view png) { return SizeOfPng(png); }

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  return Decode(ReadFile(file, kMaxPictureBytes).value_or(""));
}

// SDL keeps data for each thread, such as its last error. A thread that SDL did not create calls
// this before it ends.
void Bitmap::ReleaseThreadState() { SDL_TLSCleanup(); }

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  StartCodecs();
  // The surface borrows the pixels without a copy, so they must outlive it. SDL asks for a mutable
  // pointer, hence the cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                           width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // Room for noise, which does not compress.
  std::string encoded(pixels.size() * 2 + 4096, '\0');
  const Stream stream(SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())), SDL_RWclose);
  if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return false;
  // The 0 passed to the save above leaves the stream open, so its position still tells how many
  // bytes were written. The unused rest is cut off.
  encoded.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return WriteFileAtomically(file, encoded);
}

bool Bitmap::IsOpaque() const {
  // Alpha is the last byte of each pixel. A bitmap without pixels counts as opaque.
  for (std::size_t alpha = kBytesPerPixel - 1; alpha < pixels.size(); alpha += kBytesPerPixel) {
    if (pixels[alpha] != 255) return false;
  }
  return true;
}

// Each new pixel is the average of a block, mostly two by two; the last row and column take in
// what is left over. A 5 by 3 picture becomes 2 by 1: the first pixel covers columns 0 to 1, the
// second columns 2 to 4, and both cover all three rows. A side of 1 stays 1.
Bitmap Bitmap::Halved() const {
  Bitmap half{std::max(1, width / 2), std::max(1, height / 2), {}};
  half.pixels.resize(std::size_t{kBytesPerPixel} * half.width * half.height);
  const auto at = [this](int x, int y) { return &pixels[std::size_t{kBytesPerPixel} * (y * width + x)]; };
  for (int row = 0; row < half.height; ++row) {
    // An odd last row or column is averaged into the pixels beside it.
    const int top = std::min(row * 2, height - 1);
    const int bottom = row == half.height - 1 ? height - 1 : row * 2 + 1;
    for (int column = 0; column < half.width; ++column) {
      const int left = std::min(column * 2, width - 1);
      const int right = column == half.width - 1 ? width - 1 : column * 2 + 1;
      std::uint8_t* const out = &half.pixels[std::size_t{kBytesPerPixel} * (row * half.width + column)];
      // The common block of four gets its own short path; it gives the same result as the general
      // loop below with a count of 4.
      if (bottom == top + 1 && right == left + 1) {
        const std::uint8_t* const upper = at(left, top);
        const std::uint8_t* const lower = at(left, bottom);
        for (int channel = 0; channel < kBytesPerPixel; ++channel) {
          const int sum =
              upper[channel] + upper[channel + kBytesPerPixel] + lower[channel] + lower[channel + kBytesPerPixel];
          // Adding half the divisor rounds to the nearest: a sum of 7 gives 2, where plain
          // division would give 1.
          out[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
        continue;
      }
      const int count = (bottom - top + 1) * (right - left + 1);
      for (int channel = 0; channel < kBytesPerPixel; ++channel) {
        int sum = 0;
        for (int y = top; y <= bottom; ++y) {
          for (int x = left; x <= right; ++x) sum += at(x, y)[channel];
        }
        out[channel] = static_cast<std::uint8_t>((sum + count / 2) / count);
      }
    }
  }
  return half;
}

void Bitmap::RemoveColor() {
  for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kBytesPerPixel) {
    // The weights add up to 256, so the shift divides by their sum and white stays 255; pure red
    // becomes 76. The grey is computed before any channel is overwritten, and alpha is left alone.
    pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>((77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8);
  }
}

// Scales each colour by its alpha, rounded to the nearest: 200 at alpha 128 becomes 100. The
// change is made in place and nothing records it, so a second call would darken translucent pixels
// again.
void Bitmap::PremultiplyAlpha() {
  for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kBytesPerPixel) {
    // Full alpha would give back the same colours, so the work is skipped.
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
  }
}

}  // namespace Korvane::Gushmore
