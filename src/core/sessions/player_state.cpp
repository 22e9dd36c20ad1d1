/*
 * Keeps one saved count through SavedCount, so a stored value below 0 reads as none, and tells
 * listeners of each change.
 */
#include "core/sessions/player_state.h"

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/wallet/saved_count.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kSkipExtractItems = "PlayerState.OIL_EVENT_SKIP_EXTRACT";

}  // namespace

std::int64_t PlayerState::GetSkipExtractItems() { return SavedCount::Get(Context::DataHelper(), kSkipExtractItems); }

void PlayerState::AppendSkipExtractItems(std::int64_t count) {
  // Saving comes before the broadcast, so a listener that reads the count back gets the new one.
  // With 5 saved, adding 2 sends an UPDATED_VALUE of 7 and a CHANGE_VALUE of 2.
  const std::int64_t items = SavedCount::Append(Context::DataHelper(), kSkipExtractItems, count);
  Messenger::Broadcast(MessengerKeys::OIL_EVENT_SKIP_EXTRACT, Bundle()
                                                                  .Set(MessengerKeys::UPDATED_VALUE, items)
                                                                  .Set(MessengerKeys::CHANGE_VALUE, count)
                                                                  .Set(MessengerKeys::DELAY_VALUE, 0));
}

}  // namespace Korvane::Gushmore
