#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace Korvane::Gushmore {

/// Red, green, blue and alpha bytes, row by row from the top.
struct Bitmap {
  static constexpr int kMaxSide = 4096;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  struct Size {
    int width = 0;
    int height = 0;
  };

  /// The size that a PNG's header gives, without decoding the picture. None for anything else.
  static std::optional<Size> SizeOf(std::string_view png);
  /// None unless the bytes are a sound PNG or JPEG of at most `maxSide` each way, and soon none once `stop` is
  /// requested. Safe on any thread.
  static std::optional<Bitmap> Decode(std::string_view encoded, int maxSide = kMaxSide, std::stop_token stop = {});
  static std::optional<Bitmap> Load(const std::filesystem::path& file);
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
  /// Frees what the codecs keep for the calling thread, such as the text of their last error. A thread of ours that
  /// decoded or encoded calls it before it ends, as nothing else would.
  static void ReleaseThreadState();

  bool IsOpaque() const;
  /// Half as wide and high (at least one pixel each way), each pixel the average of those it covers.
  Bitmap Halved() const;
  void RemoveColor();
  void PremultiplyAlpha();
};

}  // namespace Korvane::Gushmore
