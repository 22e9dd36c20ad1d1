/*
 * Joins a row's key and value into one text, whichever kind the value is, and digests it.
 */
#include "core/save/save_data.h"

#include "engine/base/format.h"
#include "platform/md5.h"

namespace Korvane::Gushmore {

std::string RowHash(const std::string& prefName, const SaveValue& value) {
  const std::string text = prefName + std::visit([](const auto& held) { return ToText(held); }, value);
  return text.empty() ? text : Md5Hex(text);
}

}  // namespace Korvane::Gushmore
