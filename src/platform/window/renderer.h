#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/window/texture_cache.h"

struct SDL_Vertex;
struct SDL_Window;

namespace Korvane::Gushmore {

/// Draws the engine's frames into a window or a bitmap.
class Renderer final {
 public:
  /// Throws `StartupError` when nothing can draw into the window.
  Renderer(SDL_Window* window, bool waitForDisplay);
  ~Renderer();

  TextureCache& Textures() { return _textures; }
  /// In real pixels, of which a high-density screen has more than the window's size says.
  Vec2 OutputSize() const;

  /// Each leaves out the pictures that `Textures().Prepare` has not finished.
  void Present(const DrawList& frame);
  Bitmap Photograph(const DrawList& frame, Vec2 size);

 private:
  void Draw(const DrawList& frame, const Rect& viewport);
  /// Turns the batch's vertices into pixels, after those of the batches before it.
  void AddVertices(const DrawList& frame, const DrawList::Batch& batch, const Transform& toPixels);
  std::span<const SDL_Vertex> VerticesOf(const DrawList::Batch& batch) const;
  static std::span<const int> IndicesOf(const DrawList& frame, const DrawList::Batch& batch);
  void DrawBatch(const DrawList& frame, const DrawList::Batch& batch, const Transform& toPixels, const Rect& viewport);

  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
  /// Only the software renderer cannot; its sprites get faint dark edges.
  bool _premultiplied;
  TextureCache _textures;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace Korvane::Gushmore
