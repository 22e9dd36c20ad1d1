#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Gushmore {

/// The non-empty pieces between any of the separator characters (white space by default).
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");
std::string Join(const std::vector<std::string>& pieces, std::string_view delimiter);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string text);
/// The text's first `longest` bytes, cut between letters, and "..." when anything was cut.
std::string Shortened(std::string_view text, std::size_t longest);

/// The whole text as a number, with a point as separator; nothing when it is not one.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace Korvane::Gushmore
