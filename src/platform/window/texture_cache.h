#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "platform/window/picture_decoder.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Korvane::Gushmore {

/// The engine's pictures on the graphics card.
class TextureCache final {
 public:
  TextureCache(SDL_Renderer* renderer, bool premultiplied);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// Loads what the frame needs, waiting for the decoder for `patience` at most. True when nothing is left to wait for.
  /// `surface` is the size in pixels that the frame will be drawn at, by default that of the renderer's output.
  bool Prepare(const DrawList& frame, std::chrono::milliseconds patience, std::optional<Vec2> surface = std::nullopt);
  /// Null until the picture is first decoded, and for a broken one; decoded again, it stands in for itself meanwhile.
  SDL_Texture* Find(const DrawStyle& style) const;
  /// Whether the picture has no see-through pixel.
  bool IsOpaque(const DrawStyle& style) const;
  /// Frees the pictures of files that the last prepared frame does not use. Pages of glyphs stay until released.
  void ReleaseUnused();

 private:
  struct Destroy {
    void operator()(SDL_Texture* texture) const;
  };

  struct Entry {
    std::unique_ptr<SDL_Texture, Destroy> texture;
    std::future<std::optional<DecodedPicture>> decoding;
    std::filesystem::path file;
    std::uint32_t revision = 0;
    std::uint64_t lastFrame = 0;
    Vec2 size;
    bool isFile = false;
    bool opaque = false;
    bool mipmapped = false;
    /// Done with by the game: freed once a frame does without it.
    bool released = false;
    /// Asked for before any frame showed it, and kept until one does or the scene after next begins, for it is often
    /// asked for while the scene that shows it is being entered.
    bool prefetched = false;
    std::uint64_t prefetchedBeforeRelease = 0;
    /// How often the picture was halved for a screen that shows it at half its size or less.
    int halvings = 0;
    /// Of the engine's pixels as they were last uploaded.
    std::vector<std::size_t> bandHashes;
  };

  /// A corner-to-corner stretch of a triangle: how far it goes in the picture, and on the screen.
  struct Edge {
    Vec2 uv;
    float pixels = 0;
  };

  /// A picture to be decoded once the frame's requests are known.
  struct Decoding {
    Entry* entry = nullptr;
    const Texture* source = nullptr;
    bool grey = false;
    /// How the frame shows it; none when it is decoded ahead.
    std::vector<Edge> edges;
    /// The pixels across that it takes at scale 1; 0 where it must keep every pixel.
    float naturalPixels = 0;
    std::uintmax_t bytes = 0;
  };

  /// How often a picture of `size` can be halved and still have a texel for every pixel that it is shown at, now and
  /// at its natural size.
  static int Halvings(Vec2 size, float naturalPixels, std::span<const Edge> edges);
  /// Whether a halved picture is now shown so much larger that it looks soft.
  static bool IsBlurred(Vec2 size, std::span<const Edge> edges);
  /// Whether a picture is shown at less than half its size, at which it looks jagged without smaller levels.
  static bool IsShrunk(Vec2 size, std::span<const Edge> edges);

  std::vector<Edge> EdgesOf(const DrawList& frame, const DrawList::Batch& batch) const;
  /// Asks for a picture that is shown unlike when it was decoded to be decoded again, while it stands in for itself.
  void RequestAgainIfNeeded(Entry& entry, const DrawList& frame, const DrawList::Batch& batch);
  void Request(const DrawList& frame, const DrawList::Batch& batch);
  void Prefetch(const Texture& texture);
  void Decode(Decoding decoding, PictureDecoder::Urgency urgency);
  bool Collect(Entry& entry, std::chrono::steady_clock::time_point deadline);
  bool Create(Entry& entry, int width, int height);
  void Upload(Entry& entry, const DecodedPicture& picture);
  void UploadChangedBands(Entry& entry, const DrawStyle& style);

  SDL_Renderer* _renderer;
  bool _premultiplied;
  /// Only the OpenGL renderer has them.
  bool _canMipmap;
  std::uint64_t _frame = 0;
  std::uint64_t _releases = 0;
  /// Of the last prepared frame.
  float _pixelsPerUnit = 0;
  /// By the texture's id and whether it is the grey version.
  std::map<std::pair<std::uint64_t, bool>, Entry> _entries;
  std::vector<Decoding> _requested;
  PictureDecoder _decoder;
};

}  // namespace Korvane::Gushmore
