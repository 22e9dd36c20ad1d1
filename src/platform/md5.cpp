/*
 * Hashes through MD5Data, which writes the digits and a closing zero into the local buffer and
 * returns that buffer.
 */
#include "platform/md5.h"

#include <md5.h>

#include <array>
#include <cstdint>

namespace Korvane::Gushmore {

std::string Md5Hex(std::string_view bytes) {
  std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
  return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

}  // namespace Korvane::Gushmore
