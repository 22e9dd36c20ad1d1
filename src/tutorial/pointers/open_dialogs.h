#pragma once

#include <string_view>
#include <vector>

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// Bottom first; none in a scene without dialog layers.
std::vector<Ref<Dialog>> OpenDialogs();

/// The open dialog of this class, if any.
Ref<Dialog> FindOpenDialog(std::string_view className);

}  // namespace Korvane::Gushmore
