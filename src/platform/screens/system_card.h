#pragma once

#include <functional>

#include "engine/content/blueprint.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

/// A window of the platform over the game: an advert, a purchase or a notice. It keeps real time.
class SystemCard final : public Component {
 public:
  void Declare(Fields& fields) override;
  bool IsModal() const override { return true; }

  /// `completed` is true when the card was confirmed or its time ran out.
  void SetClosedHandler(std::function<void(bool completed)> closed) { _closed = std::move(closed); }
  void SetTexts(std::string title, std::string detail);
  void Close(bool completed);
  /// Has the pictures ready of the poster that the next card of this blueprint will show, if it shows one.
  static void PrefetchNextPoster(const Blueprint& card);

 private:
  void Awake() override;
  void Update() override;

  Ref<Button> _closeButton;
  Ref<Button> _outsideButton;
  Ref<Button> _confirmButton;
  Ref<Text> _title;
  Ref<Text> _detail;
  Ref<Text> _countdown;
  Ref<Image> _progress;
  /// One of them is shown.
  std::vector<Ref<Object>> _posters;
  /// 0 waits for the player.
  float _seconds = 0;

  double _openedAt = 0;
  std::function<void(bool)> _closed;
};

}  // namespace Korvane::Gushmore
