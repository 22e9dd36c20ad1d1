#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Gushmore {

/// A server's answer, or the reason why there was none.
struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  /// Empty on success; set for a network failure and for a status of 400 or above.
  std::string error;
  std::string body;
  /// The body grew past what the request allows, and was cut off while it came.
  bool tooLarge = false;
  /// By lower-case name.
  std::map<std::string, std::string> headers;

  bool Ok() const { return error.empty(); }
  /// The name's letter case does not matter.
  std::optional<std::string> Header(std::string_view name) const;
  /// The "Date" header in UTC ticks; none when it is missing or not a date.
  std::optional<std::int64_t> Date() const;
};

/// Downloads from http and https addresses without holding up the game.
class HttpClient {
 public:
  /// Gets the answer to keep, so that a large body need not be copied.
  using Handler = std::function<void(HttpResponse)>;

  virtual ~HttpClient() = default;

  /// Calls `done` exactly once, also for an empty or malformed address. An answer of more than `maxBytes` is
  /// refused as it comes.
  virtual void Get(std::string url, std::size_t maxBytes, Handler done) = 0;
  /// The same without the body.
  virtual void Head(std::string url, Handler done) = 0;
  /// The same for a picture. Pictures come in numbers, so they never take every connection: a request of another
  /// kind does not wait behind them.
  virtual void GetPicture(std::string url, std::size_t maxBytes, Handler done) = 0;
};

}  // namespace Korvane::Gushmore
