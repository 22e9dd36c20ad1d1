/*
 * Reads the game's source files line by line and collects quoted texts, with the call they open,
 * and registered component names. It is a light scan rather than a parser, and its result is built
 * once and shared.
 */
#include "content/sources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace Korvane::Gushmore {
namespace {

std::string NameEndingAt(const std::string& line, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && std::isalnum(static_cast<unsigned char>(line[start - 1])) != 0) --start;
  return line.substr(start, end - start);
}

std::size_t ClosingQuote(const std::string& line, std::size_t opening) {
  std::size_t at = opening + 1;
  while (at < line.size() && line[at] != '"') at += line[at] == '\\' ? 2 : 1;
  return std::min(at, line.size());
}

void Scan(const std::filesystem::path& file, Sources& sources) {
  const std::string name = file.lexically_relative(GUSHMORE_SOURCES);
  std::ifstream source(file);
  // Kept across lines, so an argument on the line after its parenthesis still finds its call.
  std::string call;
  for (std::string line; std::getline(source, line);) {
    if (line.starts_with("#include")) continue;
    if (line.starts_with("GUSHMORE_COMPONENT(")) sources.components.insert(NameEndingAt(line, line.find(')')));
    for (std::size_t at = 0; (at = line.find_first_of("\"/(),;", at)) != std::string::npos; ++at) {
      if (line[at] == '"') {
        const std::size_t end = ClosingQuote(line, at);
        sources.literals.push_back({line.substr(at + 1, end - at - 1), call, name});
        at = end;
      } else if (line[at] != '/') {
        // An opening parenthesis sets the call and a comma clears it, so only a first argument
        // carries the name.
        call = line[at] == '(' ? NameEndingAt(line, at) : "";
      } else if (std::string_view(line).substr(at).starts_with("//")) {
        break;
      }
    }
  }
}

}  // namespace

const Sources& Sources::Get() {
  static const Sources kSources = [] {
    Sources sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GUSHMORE_SOURCES)) {
      if (entry.is_regular_file()) Scan(entry.path(), sources);
    }
    return sources;
  }();
  return kSources;
}

}  // namespace Korvane::Gushmore
