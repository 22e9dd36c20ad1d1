/*
 * Draws a driven game in a window in separate steps: build the draw list, load its pictures,
 * present it. The steps share one frame, so they have to run in that order. Presenting waits for
 * the graphics card to finish, so a clock around it covers the drawing itself. The frame that was
 * built last can also be drawn with bare SDL calls for comparison.
 */
#include "bench/stage.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <chrono>
#include <utility>
#include <vector>

#include "bench/measuring.h"
#include "engine/engine.h"
#include "engine/scene/screen.h"

namespace Korvane::Gushmore {
namespace {

// The function is looked up at run time, and decltype at the call supplies its signature without
// needing the symbol itself.
template <class Function>
Function* OpenGl(const char* name) {
  auto* const function = reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
  if (function == nullptr) throw DriverError("the benchmark needs OpenGL");
  return function;
}

// Without glFinish the clock could stop while commands are still queued.
void AwaitPixels() { OpenGl<decltype(glFinish)>("glFinish")(); }

}  // namespace

Stage::Stage() : _window(Window::Open(kSize, {})) {}

// The base class quits too, but by then the window and the folder are gone, so the game has to end
// here.
Stage::~Stage() { Quit(); }

void Stage::Enter(const GalleryEntry& entry) {
  // The old game ends before the assignment below destroys the folder it was using.
  Quit();
  _folder = std::make_unique<TempFolder>();
  _drawnScene.clear();
  DriverOptions options{.size = kSize};
  options.launch.dataFolder = _folder->Path();
  Gallery::Enter(*this, entry, options);
}

void Stage::BuildFrame() { Engine::Draw(_frame); }

void Stage::LoadPictures() {
  TextureCache& textures = _window->GetRenderer().Textures();
  if (!textures.Prepare(_frame, std::chrono::minutes(1))) throw DriverError("the pictures did not load");
  // The exchange yields the scene drawn before, so unused pictures are released once per change of
  // scene, after the new frame has its own.
  if (IsRunning() && std::exchange(_drawnScene, SceneName()) != SceneName()) textures.ReleaseUnused();
}

void Stage::Present() {
  _window->GetRenderer().Present(_frame);
  AwaitPixels();
}

void Stage::Show() {
  BuildFrame();
  LoadPictures();
  Present();
}

// Needs a frame that is built and has its pictures loaded, since textures are merely looked up
// here.
double Stage::TimeBareDrawing() {
  const float scale = kSize.x / Screen::kWorldWidth;
  // The world's origin lands in the middle of the window, at (270, 480), and the negative scale
  // turns the y axis over.
  const Transform toPixels = Transform::From(kSize / 2, 0, {scale, -scale});
  std::vector<SDL_Vertex> vertices;
  for (const auto& [position, color, uv] : _frame.Vertices()) {
    const Vec2 pixel = toPixels.Apply(position);
    vertices.push_back({{pixel.x, pixel.y}, {color[0], color[1], color[2], color[3]}, {Clamp01(uv.x), Clamp01(uv.y)}});
  }
  SDL_Renderer* const renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
  const TextureCache& textures = _window->GetRenderer().Textures();

  const Stopwatch watch;
  SDL_RenderClear(renderer);
  for (const DrawList::Batch& batch : _frame.Batches()) {
    const Rect clip = toPixels.Bounds(batch.style.clip);
    const auto whole = [](float pixels) { return static_cast<int>(pixels + 0.5F); };
    const SDL_Rect pixels{whole(clip.min.x), whole(clip.min.y), whole(clip.Size().x), whole(clip.Size().y)};
    SDL_RenderSetClipRect(renderer, &pixels);
    // The vertex pointer is moved to the batch's first vertex, so its indices count from there.
    SDL_RenderGeometry(renderer, batch.style.texture == nullptr ? nullptr : textures.Find(batch.style),
                       &vertices[batch.firstVertex], batch.vertexCount, &_frame.Indices()[batch.firstIndex],
                       batch.indexCount);
  }
  SDL_RenderPresent(renderer);
  AwaitPixels();
  return watch.Elapsed();
}

std::string Stage::RendererName() const {
  return reinterpret_cast<const char*>(OpenGl<decltype(glGetString)>("glGetString")(GL_RENDERER));
}

}  // namespace Korvane::Gushmore
