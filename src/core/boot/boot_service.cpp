/*
 * Announces completion by a broadcast, on which ServiceExecutor sets up the next service.
 */
#include "core/boot/boot_service.h"

#include "core/messaging/messenger.h"

namespace Korvane::Gushmore {

void AbstractService::OnComplete() { Messenger::Broadcast(MessengerKeys::CONTEXT_SERVICE_INITIALIZED); }

}  // namespace Korvane::Gushmore
