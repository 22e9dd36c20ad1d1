#include "platform/window/texture_cache.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/texture_releases.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kBandRows = 32;
constexpr int kBytesPerPixel = 4;
/// Texels to a pixel, from which the bias in `AddMipmaps` takes the first smaller level.
constexpr float kShrunk = 2.07F;

void Finish(Bitmap& bitmap, bool grey, bool premultiplied) {
  if (grey) bitmap.RemoveColor();
  if (premultiplied) bitmap.PremultiplyAlpha();
}

// SDL has no mipmaps, and without them an icon shown at a fraction of its size is jagged.
void AddMipmaps(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
  const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
  const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
  if (generate == nullptr || set == nullptr || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  generate(GL_TEXTURE_2D);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  // Takes the next larger level rather than the nearest, which keeps outlines sharp.
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.55F);
  SDL_GL_UnbindTexture(texture);
}

}  // namespace

void TextureCache::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

bool TextureCache::Prepare(const DrawList& frame, std::chrono::milliseconds patience) {
  ++_frame;
  for (const DrawList::Batch& batch : frame.Batches()) {
    if (batch.style.texture != nullptr) Request(batch.style);
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  bool complete = true;
  for (const DrawList::Batch& batch : frame.Batches()) {
    if (batch.style.texture != nullptr) complete &= Collect(batch.style, deadline);
  }
  for (const std::uint64_t id : TextureReleases::Take()) {
    for (const bool grey : {false, true}) {
      if (const auto found = _entries.find({id, grey}); found != _entries.end()) found->second.released = true;
    }
  }
  std::erase_if(_entries, [this](const auto& item) { return item.second.released && item.second.lastFrame != _frame; });
  return complete;
}

SDL_Texture* TextureCache::Find(const DrawStyle& style) const {
  const auto found = _entries.find({style.texture->id, style.grey});
  return found == _entries.end() ? nullptr : found->second.texture.get();
}

bool TextureCache::IsOpaque(const DrawStyle& style) const {
  return _entries.at({style.texture->id, style.grey}).opaque;
}

void TextureCache::SmoothIfShrunk(const DrawStyle& style, std::span<const SDL_Vertex> vertices,
                                  std::span<const int> indices) {
  Entry& entry = _entries.at({style.texture->id, style.grey});
  if (!entry.isFile || entry.mipmapped) return;
  for (std::size_t corner = 0; corner < indices.size() && !entry.mipmapped; ++corner) {
    const SDL_Vertex& from = vertices[indices[corner]];
    const SDL_Vertex& to = vertices[indices[corner % 3 == 2 ? corner - 2 : corner + 1]];
    const Vec2 pixels{to.position.x - from.position.x, to.position.y - from.position.y};
    const Vec2 texels = Vec2{to.tex_coord.x - from.tex_coord.x, to.tex_coord.y - from.tex_coord.y} * entry.size;
    entry.mipmapped = texels.Length() > pixels.Length() * kShrunk + 1;
  }
  if (entry.mipmapped) AddMipmaps(_renderer, entry.texture.get());
}

void TextureCache::ReleaseUnused() {
  // A page of glyphs serves every scene, and uploading a whole one takes longer than opening a dialog may.
  std::erase_if(_entries, [this](const auto& item) { return item.second.isFile && item.second.lastFrame != _frame; });
}

void TextureCache::Request(const DrawStyle& style) {
  const Texture& source = *style.texture;
  const auto [found, isNew] = _entries.try_emplace({source.id, style.grey});
  Entry& entry = found->second;
  entry.lastFrame = _frame;
  if (!isNew && entry.revision == source.revision) return;
  entry.revision = source.revision;
  entry.isFile = !source.file.empty();
  if (entry.isFile) {
    entry.decoding =
        _decoder.Run(PictureDecoder::Task([file = source.file, grey = style.grey, premultiplied = _premultiplied] {
          auto bitmap = Bitmap::Load(file);
          if (bitmap) Finish(*bitmap, grey, premultiplied);
          return bitmap;
        }));
  } else {
    UploadChangedBands(entry, style);
  }
}

bool TextureCache::Collect(const DrawStyle& style, std::chrono::steady_clock::time_point deadline) {
  Entry& entry = _entries.at({style.texture->id, style.grey});
  if (!entry.decoding.valid()) return true;
  if (entry.decoding.wait_until(deadline) != std::future_status::ready) return false;
  if (const auto bitmap = entry.decoding.get()) {
    Upload(entry, *bitmap);
  } else {
    Log::Error("{} is not a picture of at most {} pixels each way", style.texture->file.string(), Bitmap::kMaxSide);
  }
  return true;
}

bool TextureCache::Create(Entry& entry, int width, int height) {
  entry.texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!entry.texture) {
    Log::Warning("Cannot create a texture: {}", SDL_GetError());
    return false;
  }
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  entry.size = {static_cast<float>(width), static_cast<float>(height)};
  entry.mipmapped = false;
  return true;
}

void TextureCache::Upload(Entry& entry, const Bitmap& bitmap) {
  if (!Create(entry, bitmap.width, bitmap.height)) return;
  SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * kBytesPerPixel);
  entry.opaque = bitmap.IsOpaque();
}

// A new letter changes a few rows of a page of four megabytes.
void TextureCache::UploadChangedBands(Entry& entry, const DrawStyle& style) {
  const Texture& source = *style.texture;
  if (!entry.texture && !Create(entry, source.width, source.height)) return;
  const int pitch = source.width * kBytesPerPixel;
  entry.bandHashes.resize((source.height + kBandRows - 1) / kBandRows);
  for (int top = 0; top < source.height; top += kBandRows) {
    const SDL_Rect area{0, top, source.width, std::min(kBandRows, source.height - top)};
    const auto bytes = std::span(source.pixels).subspan(top * pitch, area.h * pitch);
    const auto hash = std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (std::exchange(entry.bandHashes[top / kBandRows], hash) == hash) continue;
    Bitmap band{area.w, area.h, {bytes.begin(), bytes.end()}};
    Finish(band, style.grey, _premultiplied);
    SDL_UpdateTexture(entry.texture.get(), &area, band.pixels.data(), pitch);
  }
}

}  // namespace Korvane::Gushmore
