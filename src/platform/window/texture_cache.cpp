#include "platform/window/texture_cache.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/texture_prefetch.h"
#include "engine/render/texture_releases.h"
#include "engine/scene/screen.h"
#include "platform/window/mipmapped_upload.h"
#include "platform/window/viewport.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kBandRows = 32;
constexpr int kBytesPerPixel = 4;
/// Texels to a pixel, from which the bias of `UploadWithMipmaps` takes the first smaller level.
constexpr float kShrunk = 2.07F;
/// The longest side of a picture that is given its smaller levels whether or not it is first shown shrunk: icons and
/// the kit's pieces are shown at many sizes, and their levels cost little to make beside the decoding and much to make
/// in the middle of a frame.
constexpr float kAlwaysSmoothedSide = 256;
/// Texels to a pixel from which a picture can be halved and lose nothing that the screen shows.
constexpr float kHalvable = 1.98F;
/// Texels to a pixel below which a halved picture looks soft.
constexpr float kBlurred = 0.8F;

void Finish(Bitmap& bitmap, bool grey, bool premultiplied) {
  if (grey) bitmap.RemoveColor();
  if (premultiplied) bitmap.PremultiplyAlpha();
}

bool IsShrunkEdge(Vec2 texels, float pixels) { return texels.Length() > pixels * kShrunk + 1; }

Vec2 SizeOf(const Bitmap& bitmap) { return {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}; }

std::uintmax_t FileBytes(const Texture& texture) {
  std::error_code unknown;
  const std::uintmax_t bytes = std::filesystem::file_size(texture.file, unknown);
  return unknown ? 0 : bytes;
}

bool CanMipmap(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

/// The pixels of a world unit in the game's part of a surface, by default the renderer's output.
float PixelsPerUnit(SDL_Renderer* renderer, std::optional<Vec2> surface) {
  if (!surface) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    surface = Vec2{static_cast<float>(width), static_cast<float>(height)};
  }
  return FitViewport(*surface).Size().x / Screen::kWorldWidth;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, bool premultiplied)
    : _renderer(renderer), _premultiplied(premultiplied), _canMipmap(CanMipmap(renderer)) {
  TexturePrefetch::SetHandler([this](const Texture& texture) { Prefetch(texture); });
}

TextureCache::~TextureCache() { TexturePrefetch::SetHandler(nullptr); }

void TextureCache::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

bool TextureCache::Prepare(const DrawList& frame, std::chrono::milliseconds patience, std::optional<Vec2> surface) {
  ++_frame;
  _pixelsPerUnit = PixelsPerUnit(_renderer, surface);
  for (const DrawList::Batch& batch : frame.Batches()) {
    if (batch.style.texture != nullptr) Request(frame, batch);
  }
  // The largest first, so that it is not the last to start when it will be the last to end. A picture decoded again
  // stands in for itself meanwhile, so it goes after those that the frame waits for.
  const auto standsIn = [](const Decoding& decoding) { return decoding.entry->texture != nullptr; };
  std::ranges::stable_sort(_requested, std::greater(), &Decoding::bytes);
  std::ranges::stable_partition(_requested, std::not_fn(standsIn));
  for (Decoding& decoding : std::exchange(_requested, {})) {
    const auto urgency = standsIn(decoding) ? PictureDecoder::Urgency::Ahead : PictureDecoder::Urgency::ForFrame;
    Decode(std::move(decoding), urgency);
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  bool complete = true;
  for (const DrawList::Batch& batch : frame.Batches()) {
    if (batch.style.texture != nullptr) {
      complete &= Collect(_entries.at({batch.style.texture->id, batch.style.grey}), deadline);
    }
  }
  // Uploaded as soon as they are decoded, which spares the frame that first shows them.
  for (auto& [key, entry] : _entries) {
    if (entry.prefetched) Collect(entry, std::chrono::steady_clock::time_point());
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

void TextureCache::ReleaseUnused() {
  // A page of glyphs serves every scene, and uploading a whole one takes longer than opening a dialog may.
  std::erase_if(_entries, [this](const auto& item) {
    const Entry& entry = item.second;
    const bool awaited = entry.prefetched && entry.prefetchedBeforeRelease == _releases;
    return entry.isFile && !awaited && entry.lastFrame != _frame;
  });
  ++_releases;
  // The decoders' heaps are left with holes where a scene's pictures were, which the next scene's may not fit.
  malloc_trim(0);
}

int TextureCache::Halvings(Vec2 size, float naturalPixels, std::span<const Edge> edges) {
  const auto halvable = [](Vec2 texels, float pixels) { return pixels < 1 || texels.Length() >= pixels * kHalvable; };
  int halvings = 0;
  // A picture drawn small for a moment, as it swells into view, is drawn at its natural size soon after.
  while (naturalPixels > 0 && std::min(size.x, size.y) >= 2 && halvable({size.x, 0}, naturalPixels) &&
         std::ranges::all_of(edges, [&](const Edge& edge) { return halvable(edge.uv * size, edge.pixels); })) {
    size = size / 2;
    ++halvings;
  }
  return halvings;
}

bool TextureCache::IsShrunk(Vec2 size, std::span<const Edge> edges) {
  return std::ranges::any_of(edges, [size](const Edge& edge) { return IsShrunkEdge(edge.uv * size, edge.pixels); });
}

bool TextureCache::IsBlurred(Vec2 size, std::span<const Edge> edges) {
  return std::ranges::any_of(edges, [size](const Edge& edge) {
    return edge.pixels >= 1 && (edge.uv * size).Length() < edge.pixels * kBlurred;
  });
}

std::vector<TextureCache::Edge> TextureCache::EdgesOf(const DrawList& frame, const DrawList::Batch& batch) const {
  const auto vertices = std::span(frame.Vertices()).subspan(batch.firstVertex, batch.vertexCount);
  const auto indices = std::span(frame.Indices()).subspan(batch.firstIndex, batch.indexCount);
  const auto uv = [](const DrawList::Vertex& vertex) { return Vec2{Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)}; };
  std::vector<Edge> edges;
  for (std::size_t corner = 0; corner < indices.size(); ++corner) {
    const DrawList::Vertex& from = vertices[indices[corner]];
    const DrawList::Vertex& to = vertices[indices[corner % 3 == 2 ? corner - 2 : corner + 1]];
    edges.push_back({uv(to) - uv(from), (to.position - from.position).Length() * _pixelsPerUnit});
  }
  return edges;
}

void TextureCache::Request(const DrawList& frame, const DrawList::Batch& batch) {
  const DrawStyle& style = batch.style;
  const Texture& source = *style.texture;
  const auto [found, isNew] = _entries.try_emplace({source.id, style.grey});
  Entry& entry = found->second;
  entry.lastFrame = _frame;
  entry.prefetched = false;
  if (!isNew && entry.revision == source.revision) {
    // Decoded for every way that the frame shows it, not just the first.
    if (const auto pending = std::ranges::find(_requested, &entry, &Decoding::entry); pending != _requested.end()) {
      std::ranges::move(EdgesOf(frame, batch), std::back_inserter(pending->edges));
    } else if (entry.isFile && entry.texture && !entry.decoding.valid()) {
      RequestAgainIfNeeded(entry, frame, batch);
    }
    return;
  }
  entry.revision = source.revision;
  entry.isFile = !source.file.empty();
  if (!entry.isFile) {
    UploadChangedBands(entry, style);
    return;
  }
  // Levels made beside the decoding cost the drawing nothing; the picture's size is known only there.
  _requested.push_back(
      {&entry, &source, style.grey, EdgesOf(frame, batch), source.naturalWidth * _pixelsPerUnit, FileBytes(source)});
}

void TextureCache::RequestAgainIfNeeded(Entry& entry, const DrawList& frame, const DrawList::Batch& batch) {
  const bool mayBeBlurred = entry.halvings > 0;
  const bool mayBeJagged = _canMipmap && !entry.mipmapped;
  if (!mayBeBlurred && !mayBeJagged) return;
  std::vector<Edge> edges = EdgesOf(frame, batch);
  const bool blurred = mayBeBlurred && IsBlurred(entry.size, edges);
  if (!blurred && !(mayBeJagged && IsShrunk(entry.size, edges))) return;
  const Texture& source = *batch.style.texture;
  // Once decoded whole it stays whole, or a picture that swells and shrinks would be decoded over and over.
  const float naturalPixels = blurred || entry.halvings == 0 ? 0 : source.naturalWidth * _pixelsPerUnit;
  _requested.push_back({&entry, &source, batch.style.grey, std::move(edges), naturalPixels, FileBytes(source)});
}

void TextureCache::Prefetch(const Texture& texture) {
  if (texture.file.empty()) return;
  const auto [found, isNew] = _entries.try_emplace({texture.id, false});
  Entry& entry = found->second;
  entry.prefetched = true;
  entry.prefetchedBeforeRelease = _releases;
  if (!isNew) return;
  entry.revision = texture.revision;
  entry.isFile = true;
  // How it will be shown is not known yet: mipmaps, if it needs them, wait for the frame.
  Decode({&entry, &texture, false, {}, texture.naturalWidth * _pixelsPerUnit, 0}, PictureDecoder::Urgency::Ahead);
}

void TextureCache::Decode(Decoding decoding, PictureDecoder::Urgency urgency) {
  Entry& entry = *decoding.entry;
  entry.file = decoding.source->file;
  entry.decoding =
      _decoder.Run(PictureDecoder::Task([file = entry.file, grey = decoding.grey, premultiplied = _premultiplied,
                                         canMipmap = _canMipmap, edges = std::move(decoding.edges),
                                         naturalPixels = decoding.naturalPixels] {
                     std::optional<DecodedPicture> picture;
                     if (auto bitmap = Bitmap::Load(file))
                       picture.emplace(DecodedPicture{.bitmap = std::move(*bitmap)});
                     if (!picture) return picture;
                     Finish(picture->bitmap, grey, premultiplied);
                     picture->opaque = picture->bitmap.IsOpaque();
                     picture->halvings = Halvings(SizeOf(picture->bitmap), naturalPixels, edges);
                     for (int count = 0; count < picture->halvings; ++count) picture->bitmap = picture->bitmap.Halved();
                     const Vec2 size = SizeOf(picture->bitmap);
                     const bool isSmall = std::max(size.x, size.y) <= kAlwaysSmoothedSide;
                     if (canMipmap && (isSmall || IsShrunk(size, edges))) {
                       picture->smaller = Mipmaps(picture->bitmap);
                     }
                     return picture;
                   }),
                   urgency);
}

bool TextureCache::Collect(Entry& entry, std::chrono::steady_clock::time_point deadline) {
  if (!entry.decoding.valid()) return true;
  // A picture that is decoded again stands in for itself meanwhile.
  const bool standsIn = entry.texture != nullptr;
  if (entry.decoding.wait_until(standsIn ? std::chrono::steady_clock::time_point() : deadline) !=
      std::future_status::ready) {
    return standsIn;
  }
  if (const auto picture = entry.decoding.get()) {
    Upload(entry, *picture);
  } else {
    Log::Error("{} is not a picture of at most {} pixels each way", entry.file.string(), Bitmap::kMaxSide);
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

void TextureCache::Upload(Entry& entry, const DecodedPicture& picture) {
  const Bitmap& bitmap = picture.bitmap;
  if (!Create(entry, bitmap.width, bitmap.height)) return;
  entry.opaque = picture.opaque;
  entry.halvings = picture.halvings;
  entry.mipmapped = !picture.smaller.empty() && UploadWithMipmaps(entry.texture.get(), bitmap, picture.smaller);
  // Or every frame that shows it shrunk would ask for its levels again.
  if (!picture.smaller.empty() && !entry.mipmapped) _canMipmap = false;
  if (!entry.mipmapped) {
    SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * kBytesPerPixel);
  }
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
