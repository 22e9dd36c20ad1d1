/*
 * Runs a modal card from its opening to at most one report of how it ended. Awake notes the time,
 * wires the buttons and shows one poster; Update then moves the countdown and the bar. The buttons
 * and the clock all end in Close, which destroys the card and hands the outcome to the handler.
 * PrefetchNextPoster reads the same poster counter that Awake advances.
 */
#include "platform/screens/system_card.h"

#include <algorithm>
#include <utility>

#include "engine/base/statics.h"
#include "engine/base/strings.h"
#include "engine/render/texture_prefetch.h"

namespace Korvane::Gushmore {
namespace {

struct PosterRotation {
  // Never wrapped itself: each reader takes the remainder by its own list, so 5 means index 2 of 3
  // posters and index 1 of 4.
  std::size_t shown = 0;
};

// Goes down one level for each part of the path. Null as soon as a part has no match; among equal
// names the first child wins.
const Blueprint* FindChild(const Blueprint& parent, std::string_view path) {
  const Blueprint* found = &parent;
  for (const std::string& name : Split(path, "/")) {
    const auto child = std::ranges::find_if(found->children, [&name](const Blueprint& it) {
      const Attribute* own = it.settings.Find("name");
      return own != nullptr && own->value == name;
    });
    if (child == found->children.end()) return nullptr;
    found = &*child;
  }
  return found;
}

}  // namespace

GUSHMORE_COMPONENT(SystemCard);

void SystemCard::PrefetchNextPoster(const Blueprint& card) {
  for (const Element& component : card.components) {
    const Attribute* posters = component.name == "SystemCard" ? component.Find("posters") : nullptr;
    if (posters == nullptr) continue;
    const std::vector<std::string> references = Split(posters->value);
    if (references.empty()) return;
    const std::string& next = references[Statics::Get<PosterRotation>().shown % references.size()];
    if (const Blueprint* poster = FindChild(card, std::string_view(next).substr(next.starts_with('#') ? 1 : 0))) {
      TexturePrefetch::AddPicturesOf(*poster);
    }
    return;
  }
}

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
  // Emptied before the call, so a second Close reports nothing. A notice has no handler and closes
  // silently.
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
  // Also keeps the division below from a zero divisor.
  if (_seconds <= 0) return;
  const auto elapsed = static_cast<float>(Time::RealNow() - _openedAt);
  if (_progress) _progress->SetFillAmount(elapsed / _seconds);
  // Rounded up: 2.4 seconds into a card of 5 it shows 3, and 0 only once the time is up.
  if (_countdown) _countdown->SetArgs(std::ceil(std::max(_seconds - elapsed, 0.0F)));
  if (elapsed >= _seconds) Close(true);
}

}  // namespace Korvane::Gushmore
