/*
 * Lists the three version numbers as data fields and joins them into one text; the defaults 0, 0
 * and 1 give "GDPR:0.0.1".
 */
#include "core/consent/gdpr_config.h"

#include "engine/base/format.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(GdprConfig);

void GdprConfig::Declare(Fields& fields) {
  fields("version", _globalVersionIndex)("major", _globalMajorIndex)("minor", _globalMinorIndex);
}

std::string GdprConfig::GetVersion() const {
  return Format("GDPR:{0}.{1}.{2}", _globalVersionIndex, _globalMajorIndex, _globalMinorIndex);
}

}  // namespace Korvane::Gushmore
