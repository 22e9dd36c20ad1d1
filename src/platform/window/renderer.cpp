/*
 * Turns a DrawList into SDL geometry, for the window or for a bitmap. Present and Photograph share
 * Draw, which first converts the vertices of all batches to pixels and then draws batch by batch
 * with its own texture, blend and clip. The constructor finds out once whether the renderer takes
 * the premultiplied blend mode, and vertex colours, blend modes and the texture store follow that
 * answer.
 */
#include "platform/window/renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/scene/screen.h"
#include "platform/window/viewport.h"

namespace Korvane::Gushmore {
namespace {

SDL_Renderer* CreateRenderer(SDL_Window* window, bool waitForDisplay) {
  // SDL reads this hint while creating the renderer, so it has to be set first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (renderer == nullptr) throw StartupError(Format("Cannot draw into the window: {}", SDL_GetError()));
  return renderer;
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// With premultiplied colours, light is added by covering nothing.
SDL_Color Premultiply(SDL_Color color, Blend blend) {
  // Adding 127 rounds to the nearest: a channel of 3 at alpha 128 gives 511 / 255 = 2, where plain
  // division would give 1.
  const auto scale = [&color](Uint8 channel) { return static_cast<Uint8>((channel * color.a + 127) / 255); };
  return {scale(color.r), scale(color.g), scale(color.b), blend == Blend::Additive ? Uint8{0} : color.a};
}

SDL_Rect ToWholePixels(const Rect& rect) {
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  return {whole(rect.min.x), whole(rect.min.y), whole(rect.max.x) - whole(rect.min.x),
          whole(rect.max.y) - whole(rect.min.y)};
}

}  // namespace

// Each member needs the one before it, so the class must declare them in this order. A renderer
// that refuses the custom blend mode falls back to straight alpha.
Renderer::Renderer(SDL_Window* window, bool waitForDisplay)
    : _renderer(CreateRenderer(window, waitForDisplay), SDL_DestroyRenderer),
      _premultiplied(SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlend()) == 0),
      _textures(_renderer.get(), _premultiplied) {}

Renderer::~Renderer() = default;

Vec2 Renderer::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::Present(const DrawList& frame) {
  Draw(frame, FitViewport(OutputSize()));
  SDL_RenderPresent(_renderer.get());
}

Bitmap Renderer::Photograph(const DrawList& frame, Vec2 size) {
  const SDL_Rect whole = ToWholePixels({{}, size});
  const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
      SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, whole.w, whole.h),
      SDL_DestroyTexture);
  if (!target || SDL_SetRenderTarget(_renderer.get(), target.get()) != 0) throw std::runtime_error(SDL_GetError());
  Draw(frame, FitViewport(size));
  Bitmap bitmap{whole.w, whole.h, std::vector<std::uint8_t>(std::size_t{4} * whole.w * whole.h)};
  // Reads from the current render target, so it must come before the window is made the target
  // again.
  const int result =
      SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), whole.w * 4);
  // Reset before the result is checked, or a failed read would leave later frames drawing into
  // this texture.
  SDL_SetRenderTarget(_renderer.get(), nullptr);
  if (result != 0) throw std::runtime_error(SDL_GetError());
  return bitmap;
}

void Renderer::Draw(const DrawList& frame, const Rect& viewport) {
  const float scale = viewport.Size().x / Screen::kWorldWidth;
  // Puts the world's origin at the viewport's centre and flips y, since pixel rows count
  // downwards. At a scale of 2, the world point (1, 1) lands 2 pixels right of the centre and 2
  // above it.
  const Transform toPixels = Transform::From(viewport.Centre(), 0, {scale, -scale});
  _vertices.clear();
  // VerticesOf applies the frame's own offsets to `_vertices`, which is right only while batches
  // lie back to back from vertex 0 and none is left out here.
  for (const DrawList::Batch& batch : frame.Batches()) AddVertices(frame, batch, toPixels);
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Clears the whole target whatever the clip, which blackens the bars outside the viewport.
  SDL_RenderClear(_renderer.get());
  for (const DrawList::Batch& batch : frame.Batches()) DrawBatch(frame, batch, toPixels, viewport);
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

void Renderer::AddVertices(const DrawList& frame, const DrawList::Batch& batch, const Transform& toPixels) {
  for (const DrawList::Vertex& vertex : std::span(frame.Vertices()).subspan(batch.firstVertex, batch.vertexCount)) {
    const Vec2 pixel = toPixels.Apply(vertex.position);
    const SDL_Color color{vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]};
    _vertices.push_back({{pixel.x, pixel.y},
                         _premultiplied ? Premultiply(color, batch.style.blend) : color,
                         {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)}});
  }
}

std::span<const SDL_Vertex> Renderer::VerticesOf(const DrawList::Batch& batch) const {
  return std::span(_vertices).subspan(batch.firstVertex, batch.vertexCount);
}

// SDL gets these with a pointer to the batch's first vertex, so they must count from that vertex,
// not from the frame's first.
std::span<const int> Renderer::IndicesOf(const DrawList& frame, const DrawList::Batch& batch) {
  return std::span(frame.Indices()).subspan(batch.firstIndex, batch.indexCount);
}

void Renderer::DrawBatch(const DrawList& frame, const DrawList::Batch& batch, const Transform& toPixels,
                         const Rect& viewport) {
  const DrawStyle& style = batch.style;
  SDL_Texture* texture = style.texture == nullptr ? nullptr : _textures.Find(style);
  const SDL_Rect clip = ToWholePixels(toPixels.Bounds(style.clip).Intersection(viewport));
  // A texture that was asked for but not found skips the batch; a batch that names none is drawn
  // in plain vertex colours.
  if ((style.texture != nullptr && texture == nullptr) || SDL_RectEmpty(&clip)) return;

  const auto vertices = VerticesOf(batch);
  const SDL_BlendMode straight = style.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // One mode serves both blends here, because Premultiply has already set the alpha of additive
  // vertices to 0.
  const SDL_BlendMode blend = _premultiplied ? PremultipliedBlend() : straight;
  const auto indices = IndicesOf(frame, batch);
  if (texture != nullptr) {
    // Blending can be left out only if nothing shows through: a single vertex at alpha 254 brings
    // it back.
    const bool covers =
        style.blend == Blend::Normal && _textures.IsOpaque(style) &&
        std::ranges::all_of(vertices, [](const SDL_Vertex& it) { return it.color.a == SDL_ALPHA_OPAQUE; });
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : blend);
  }
  // Applies to batches without a texture; a texture carries its own mode.
  SDL_SetRenderDrawBlendMode(_renderer.get(), blend);
  SDL_RenderSetClipRect(_renderer.get(), &clip);
  SDL_RenderGeometry(_renderer.get(), texture, vertices.data(), batch.vertexCount, indices.data(), batch.indexCount);
}

}  // namespace Korvane::Gushmore
