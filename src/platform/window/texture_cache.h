#pragma once

#include <chrono>
#include <map>
#include <memory>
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
  TextureCache(SDL_Renderer* renderer, bool premultiplied) : _renderer(renderer), _premultiplied(premultiplied) {}

  /// Loads what the frame needs, waiting for the decoder for `patience` at most. True when nothing is left to wait for.
  bool Prepare(const DrawList& frame, std::chrono::milliseconds patience);
  /// Null while the picture is being decoded, and for a broken one.
  SDL_Texture* Find(const DrawStyle& style) const;
  /// Whether the picture has no see-through pixel.
  bool IsOpaque(const DrawStyle& style) const;
  /// Adds mipmaps if these triangles show the picture at less than half its size. Most pictures never need them, and
  /// they take time to make and to draw with.
  void SmoothIfShrunk(const DrawStyle& style, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  /// Frees the pictures of files that the last prepared frame does not use. Pages of glyphs stay until released.
  void ReleaseUnused();

 private:
  struct Destroy {
    void operator()(SDL_Texture* texture) const;
  };

  struct Entry {
    std::unique_ptr<SDL_Texture, Destroy> texture;
    std::future<std::optional<Bitmap>> decoding;
    std::uint32_t revision = 0;
    std::uint64_t lastFrame = 0;
    Vec2 size;
    bool isFile = false;
    bool opaque = false;
    bool mipmapped = false;
    /// Done with by the game: freed once a frame does without it.
    bool released = false;
    /// Of the engine's pixels as they were last uploaded.
    std::vector<std::size_t> bandHashes;
  };

  void Request(const DrawStyle& style);
  bool Collect(const DrawStyle& style, std::chrono::steady_clock::time_point deadline);
  bool Create(Entry& entry, int width, int height);
  void Upload(Entry& entry, const Bitmap& bitmap);
  void UploadChangedBands(Entry& entry, const DrawStyle& style);

  SDL_Renderer* _renderer;
  bool _premultiplied;
  std::uint64_t _frame = 0;
  /// By the texture's id and whether it is the grey version.
  std::map<std::pair<std::uint64_t, bool>, Entry> _entries;
  PictureDecoder _decoder;
};

}  // namespace Korvane::Gushmore
