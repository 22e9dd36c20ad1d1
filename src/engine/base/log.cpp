/*
 * Writes messages to standard error through spdlog and keeps errors for `TakeErrors`. The
 * functions share one `Journal`, whose mutex guards the error list, the scope count and the
 * remembered warnings; the logger's sink has its own lock. `Write` first drops repeated warnings,
 * then escapes the message, prints it and stores it if it is an error.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "engine/base/strings.h"
#include "engine/base/unrepeated_warnings.h"

namespace Korvane::Gushmore::Log {
namespace {

// The first hundred are kept until `TakeErrors` empties the list; later ones are only printed.
constexpr std::size_t kMostKeptErrors = 100;
// As much of a value as a reader of the log needs to recognise it.
constexpr std::size_t kLongestQuoted = 80;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

struct Journal {
  spdlog::logger logger{"gushmore", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  std::mutex mutex;
  std::vector<std::string> errors;
  int unrepeatedScopes = 0;
  std::unordered_set<std::string> warnings;

  Journal() { logger.set_pattern("%T %l: %v"); }

  bool IsRepeated(Level level, const std::string& message) {
    if (level != Level::Warning) return false;
    const std::scoped_lock lock(mutex);
    // The count is tested first, so outside a scope nothing is remembered. `insert` both asks and
    // records, which lets the first warning pass.
    return unrepeatedScopes > 0 && !warnings.insert(message).second;
  }
};

Journal& GetJournal() {
  static Journal journal;
  return journal;
}

spdlog::level::level_enum Translate(Level level) {
  if (level == Level::Error) return spdlog::level::err;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

bool IsControl(char letter) {
  // Where `char` is signed, UTF-8 bytes from 0x80 up would be negative without the cast and count
  // as control characters.
  const auto byte = static_cast<unsigned char>(letter);
  return byte < kFirstPrintable || byte == kDelete;
}

void AppendEscaped(std::string& text, char letter) {
  const auto byte = static_cast<unsigned char>(letter);
  if (letter == '\n') {
    text += "\\n";
  } else if (letter == '\r') {
    text += "\\r";
  } else if (letter == '\t') {
    text += "\\t";
  } else if (IsControl(letter)) {
    text.append("\\x").append(1, kHexDigits[byte >> 4U]).append(1, kHexDigits[byte & 0xFU]);
  } else {
    text += letter;
  }
}

// Whatever a message quotes without `Quoted` still cannot begin a line of its own.
std::string OnOneLine(const std::string& message) {
  if (std::ranges::none_of(message, IsControl)) return message;
  std::string line;
  for (const char letter : message) AppendEscaped(line, letter);
  return line;
}

}  // namespace

void Write(Level level, const std::string& message) {
  Journal& journal = GetJournal();
  // `IsRepeated` releases the mutex before it returns; the mutex is not recursive and is locked
  // again below.
  if (journal.IsRepeated(level, message)) return;
  const std::string line = OnOneLine(message);
  // As a string view the line is logged as it stands, and braces in it are not read as format
  // fields.
  journal.logger.log(Translate(level), spdlog::string_view_t(line));
  if (level != Level::Error) return;
  const std::scoped_lock lock(journal.mutex);
  if (journal.errors.size() < kMostKeptErrors) journal.errors.push_back(line);
}

std::string Quoted(std::string_view value) {
  std::string quoted = "\"";
  for (const char letter : Shortened(value, kLongestQuoted)) {
    // Escaping the backslash too keeps a real line break, shown as \n, apart from a typed
    // backslash and n, shown as \\n. The length limit is applied before escaping, so the result
    // can be longer.
    if (letter == '"' || letter == '\\') quoted += '\\';
    AppendEscaped(quoted, letter);
  }
  return quoted + "\"";
}

void SetLevel(Level level) { GetJournal().logger.set_level(Translate(level)); }

std::vector<std::string> TakeErrors() {
  Journal& journal = GetJournal();
  const std::scoped_lock lock(journal.mutex);
  return std::exchange(journal.errors, {});
}

UnrepeatedWarnings::UnrepeatedWarnings() {
  Journal& journal = GetJournal();
  const std::scoped_lock lock(journal.mutex);
  // A count and not a flag, because scopes can overlap; the warnings are forgotten when the last
  // one ends.
  ++journal.unrepeatedScopes;
}

UnrepeatedWarnings::~UnrepeatedWarnings() {
  Journal& journal = GetJournal();
  const std::scoped_lock lock(journal.mutex);
  if (--journal.unrepeatedScopes == 0) journal.warnings.clear();
}

}  // namespace Korvane::Gushmore::Log
