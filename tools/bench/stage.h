#pragma once

#include <memory>
#include <string>

#include "driver/gallery.h"
#include "engine/render/draw_list.h"
#include "platform/window/window.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {

/// A driven game in an unseen window, drawn step by step so that each step can be timed.
class Stage final : public Driver {
 public:
  static constexpr Vec2 kSize{540, 960};

  Stage();
  ~Stage() override;

  /// Starts a new game at the entry's scene.
  void Enter(const GalleryEntry& entry);

  void BuildFrame();
  /// Waits for every picture of the frame.
  void LoadPictures();
  /// Returns when the last pixel is drawn.
  void Present();
  /// All three in turn.
  void Show();

  /// The milliseconds that plain SDL calls take to draw the frame, with its vertices worked out beforehand.
  double TimeBareDrawing();
  std::string RendererName() const;

 private:
  std::unique_ptr<Window> _window;
  std::unique_ptr<TempFolder> _folder;
  DrawList _frame;
  std::string _drawnScene;
};

}  // namespace Korvane::Gushmore
