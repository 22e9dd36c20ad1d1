#pragma once

#include <string>

#include "tutorial/model/tutor_name_id.h"

namespace Korvane::Gushmore {

/// Has the professor explain one of his dialogs, the first time that it opens.
void ShowLaboratoryHelp(TUTOR_NAME_ID id, const std::string& term);

}  // namespace Korvane::Gushmore
