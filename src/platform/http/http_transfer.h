#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/http/http.h"

namespace Korvane::Gushmore {

/// What an HTTP client may spend, and where it may go.
struct HttpLimits {
  std::chrono::milliseconds timeout = std::chrono::seconds(15);
  std::size_t maxBytes = 8 << 20;
  bool loopbackOnly = false;
};

/// What is asked for: whether with the body, how large it may be, and whether it is a picture.
struct HttpRequest {
  std::string url;
  bool withBody = true;
  /// Within the limits' own.
  std::size_t maxBytes = SIZE_MAX;
  bool isPicture = false;
};

/// One request on its way: a libcurl handle and the answer so far.
class HttpTransfer final {
 public:
  HttpTransfer(const HttpRequest& request, const HttpLimits& limits, HttpClient::Handler done);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  void* Handle() const { return _handle; }
  bool IsPicture() const { return _isPicture; }
  /// Takes libcurl's result code and returns the call that hands over the answer.
  std::function<void()> Finish(int result);

 private:
  static std::size_t OnBody(char* bytes, std::size_t size, std::size_t count, void* self);

  void* _handle;
  std::size_t _maxBytes;
  bool _isPicture;
  HttpClient::Handler _done;
  HttpResponse _response;
};

}  // namespace Korvane::Gushmore
