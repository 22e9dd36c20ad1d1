/*
 * Answers the driver's questions about the running game and takes its screenshots. Each query
 * calls Running() before it reads the engine's shared state, directly or through another query.
 * Lookups by name take the Inspector's list, narrow it with EndingIn and keep the list's order, on
 * which the choice among namesakes rests. Nothing here advances the game by a frame.
 */
#include "driver/driver.h"
#include "engine/base/format.h"
#include "engine/engine.h"
#include "engine/render/draw_order.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "platform/window/window.h"

namespace Korvane::Gushmore {
namespace {

// Matches whole path segments first and falls back to plain endings only if there are none. For
// "pay", the paths "dialog/pay" and "dialog/prepay" leave only the first, but "dialog/prepay"
// alone would be kept. The slash put before both sides lets a path that is just "pay" count as
// whole, and a name may span segments, as "window2/booth" does.
template <class Item>
std::vector<Item> EndingIn(std::vector<Item> items, const std::string& name) {
  const auto isWhole = [&](const Item& item) { return ("/" + item.path).ends_with("/" + name); };
  const bool anyWhole = std::ranges::any_of(items, isWhole);
  std::erase_if(items, [&](const Item& item) { return anyWhole ? !isWhole(item) : !item.path.ends_with(name); });
  return items;
}

// Never closed: a graphics driver is slow to start, and leaks when it is unloaded.
Renderer& OffscreenRenderer() {
  static Window* const window = Window::OpenOffscreen().release();
  return window->GetRenderer();
}

}  // namespace

std::string Driver::SceneName() const {
  Running();
  return Scenes::ActiveName();
}

// The names follow the draw order, so what is drawn last, on top, comes last. A name appears once
// for each modal component, so two dialogs of one class give it twice.
std::vector<std::string> Driver::Dialogs() const {
  Running();
  std::vector<std::string> names;
  for (const Placement& placement : CollectInDrawOrder()) {
    for (const auto& component : placement.object->OwnedComponents()) {
      if (component->IsModal()) names.push_back(component->TypeName());
    }
  }
  return names;
}

bool Driver::HasDialog(const std::string& className) const { return std::ranges::count(Dialogs(), className) > 0; }

std::vector<ReachableControl> Driver::Controls(const std::string& name) const {
  Running();
  auto controls = EndingIn(Inspector::Controls(), name);
  // Rounding puts controls of one row on the same height: 99.8 and 100.2 both count as 100. The
  // stable sort then leaves them in the Inspector's order, so the index given to Tap does not hang
  // on fractions of a pixel.
  std::ranges::stable_sort(controls, {},
                           [](const ReachableControl& control) { return std::round(control.rect.min.y); });
  return controls;
}

// From the top of the pile, so that a dialog's label wins over its namesake in the scene behind.
std::string Driver::TextOf(const std::string& name) const {
  Running();
  const auto texts = EndingIn(Inspector::Texts(), name);
  if (texts.empty()) throw DriverError(Format("no text '{}' is visible", name));
  return texts.back().text;
}

// Looks inside one text at a time and minds the case, so a phrase that is split between two labels
// is not found.
bool Driver::Shows(const std::string& text) const {
  Running();
  return std::ranges::any_of(Inspector::Texts(),
                             [&](const VisibleText& shown) { return shown.text.find(text) != std::string::npos; });
}

std::vector<std::string> Driver::OverflowingTexts() const {
  Running();
  std::vector<std::string> found;
  for (const VisibleText& text : Inspector::Texts()) {
    if (text.overflows) found.push_back(text.path + ": " + text.text);
  }
  return found;
}

void Driver::Shot(const std::filesystem::path& png, float scale) {
  Running();
  Renderer& renderer = OffscreenRenderer();
  DrawList frame;
  Engine::Draw(frame);
  const Vec2 exact = Screen::PixelSize() * scale;
  // A picture has whole pixels: 720 by 1280 at a scale of 0.33 is 237.6 by 422.4, and becomes 238
  // by 422.
  const Vec2 size{std::round(exact.x), std::round(exact.y)};
  // Textures must be ready before the photograph. A failure within the two minutes allowed is
  // thrown, so no picture is written with parts absent.
  if (!renderer.Textures().Prepare(frame, std::chrono::minutes(2), size))
    throw DriverError("the pictures did not load");
  renderer.Textures().ReleaseUnused();
  if (!renderer.Photograph(frame, size).SavePng(png)) {
    throw DriverError("cannot write " + png.string());
  }
}

}  // namespace Korvane::Gushmore
