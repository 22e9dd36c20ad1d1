#include "platform/screens/system_card.h"

#include <utility>

#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

struct PosterRotation {
  std::size_t shown = 0;
};

}  // namespace

GUSHMORE_COMPONENT(SystemCard);

void SystemCard::Declare(Fields& fields) {
  fields("closeButton", _closeButton)("outsideButton", _outsideButton)("confirmButton", _confirmButton);
  fields("title", _title)("detail", _detail);
  fields("countdown", _countdown)("progress", _progress)("posters", _posters)("seconds", _seconds);
}

void SystemCard::SetTexts(std::string title, std::string detail) {
  _title->SetText(std::move(title));
  _detail->SetText(std::move(detail));
}

void SystemCard::Close(bool completed) {
  Self().Destroy();
  if (const auto closed = std::exchange(_closed, nullptr)) closed(completed);
}

void SystemCard::Awake() {
  _openedAt = Time::RealNow();
  _closeButton->OnClick.Add(this, [this] { Close(false); });
  if (_outsideButton) _outsideButton->OnClick.Add(this, [this] { Close(false); });
  if (_confirmButton) _confirmButton->OnClick.Add(this, [this] { Close(true); });
  if (!_posters.empty()) _posters[Statics::Get<PosterRotation>().shown++ % _posters.size()]->SetActive(true);
  Update();
}

void SystemCard::Update() {
  if (_seconds <= 0) return;
  const auto elapsed = static_cast<float>(Time::RealNow() - _openedAt);
  if (_progress) _progress->SetFillAmount(elapsed / _seconds);
  if (_countdown) _countdown->SetArgs(std::ceil(std::max(_seconds - elapsed, 0.0F)));
  if (elapsed >= _seconds) Close(true);
}

}  // namespace Korvane::Gushmore
