#include "platform/pictures/png_reader.h"

#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace Korvane::Gushmore {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kLastPassOfInterlace = 6;

// Of the chunks that the library knows besides those of the picture itself, only these change a pixel as it is decoded
// here. The rest are skipped, neither inflated nor kept: a text of a few kilobytes may inflate to megabytes, and
// hundreds of them fit in a download.
constexpr png_byte kColourChunks[] = "gAMA\0sRGB";
constexpr int kColourChunkCount = 2;

/// Reads a PNG through the library's progressive reader, which inflates the image data only for the rows that the
/// header declares, and stops there: image data may inflate on to gigabytes past them.
class PngReader {
 public:
  /// Reads the header only when `maxSide` is none.
  PngReader(std::string_view bytes, std::optional<int> maxSide, const std::stop_token& stop)
      : _bytes(bytes), _maxSide(maxSide), _stop(stop) {
    _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
    _info = _png != nullptr ? png_create_info_struct(_png) : nullptr;
  }

  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&_png, &_info, nullptr); }

  /// Whether it read as far as it was asked. Throws what a callback of its own threw, such as running out of memory.
  bool Read() {
    if (_info == nullptr) return false;
    if (setjmp(png_jmpbuf(_png)) != 0) {
      if (_failure) std::rethrow_exception(_failure);
      return _isRead;
    }
    png_set_keep_unknown_chunks(_png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_keep_unknown_chunks(_png, PNG_HANDLE_CHUNK_AS_DEFAULT, kColourChunks, kColourChunkCount);
    // Refused at the header, before anything else is read.
    if (_maxSide) png_set_user_limits(_png, *_maxSide, *_maxSide);
    png_set_progressive_read_fn(_png, this, OnHeader, OnRow, nullptr);
    auto* const bytes = reinterpret_cast<png_bytep>(const_cast<char*>(_bytes.data()));
    png_process_data(_png, _info, bytes, _bytes.size());
    return _isRead;
  }

  Bitmap::Size Size() const { return _size; }
  Bitmap& Picture() { return _picture; }

 private:
  static PngReader& Of(png_structp png) { return *static_cast<PngReader*>(png_get_progressive_ptr(png)); }

  [[noreturn]] static void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void IgnoreWarning(png_structp, png_const_charp) {}

  static void OnHeader(png_structp png, png_infop info) {
    PngReader& reader = Of(png);
    reader._size = {static_cast<int>(png_get_image_width(png, info)),
                    static_cast<int>(png_get_image_height(png, info))};
    reader._lastPass = png_get_interlace_type(png, info) == PNG_INTERLACE_NONE ? 0 : kLastPassOfInterlace;
    // The header is all that was asked for, and the library has no other way to end early.
    if (!reader._maxSide) {
      reader._isRead = true;
      png_error(png, "read");
    }
    // Red, green, blue and alpha of eight bits in sRGB, as the library's simplified reader gives them.
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{kBytesPerPixel} * reader._size.width) png_error(png, "format");
    // A C++ exception must not cross the library.
    try {
      reader._picture = {reader._size.width, reader._size.height,
                         std::vector<std::uint8_t>(png_get_rowbytes(png, info) * reader._size.height)};
    } catch (...) {
      reader._failure = std::current_exception();
    }
    if (reader._failure) png_error(png, "memory");
  }

  static void OnRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
    PngReader& reader = Of(png);
    if (reader._stop.stop_requested()) png_error(png, "stopped");
    const std::size_t rowBytes = std::size_t{kBytesPerPixel} * reader._size.width;
    png_progressive_combine_row(png, reader._picture.pixels.data() + rowBytes * number, row);
    // Whatever image data follows is never inflated.
    if (pass == reader._lastPass && number + 1 == static_cast<png_uint_32>(reader._size.height)) {
      reader._isRead = true;
      png_error(png, "read");
    }
  }

  std::string_view _bytes;
  std::optional<int> _maxSide;
  std::stop_token _stop;
  png_structp _png = nullptr;
  png_infop _info = nullptr;
  Bitmap::Size _size;
  int _lastPass = 0;
  Bitmap _picture;
  bool _isRead = false;
  std::exception_ptr _failure;
};

}  // namespace

std::optional<Bitmap::Size> SizeOfPng(std::string_view png) {
  PngReader reader(png, std::nullopt, {});
  if (!reader.Read()) return std::nullopt;
  return reader.Size();
}

std::optional<Bitmap> DecodePng(std::string_view png, int maxSide, const std::stop_token& stop) {
  PngReader reader(png, maxSide, stop);
  if (!reader.Read()) return std::nullopt;
  return std::move(reader.Picture());
}

}  // namespace Korvane::Gushmore
