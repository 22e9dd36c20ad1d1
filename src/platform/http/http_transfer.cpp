/*
 * Carries one download through a libcurl easy handle: the constructor sets the options, libcurl
 * hands the body to OnBody piece by piece, and Finish turns the result code into a response bound
 * to its handler. The transfer is driven from outside through the handle. Finish moves the handler
 * and the response out, so it can be called once only.
 */
#include "platform/http/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "engine/base/strings.h"

namespace Korvane::Gushmore {

// The smaller of the two byte limits holds: a request left at SIZE_MAX gets the client's own
// limit.
HttpTransfer::HttpTransfer(const HttpRequest& request, const HttpLimits& limits, HttpClient::Handler done)
    : _handle(curl_easy_init()),
      _maxBytes(std::min(request.maxBytes, limits.maxBytes)),
      _isPicture(request.isPicture),
      _done(std::move(done)) {
  curl_easy_setopt(_handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(_handle, CURLOPT_NOBODY, request.withBody ? 0L : 1L);
  curl_easy_setopt(_handle, CURLOPT_USERAGENT, "Gushmore");
  curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
  curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
  // Quitting must not wait for a name server that does not answer.
  curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  // libcurl keeps this pointer, so the object must stay at its address while the transfer runs.
  curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
  if (limits.loopbackOnly) {
    // The "*" turns off proxies for every host, also those named by environment variables.
    // Redirects stay off, libcurl's default, so a loopback server cannot send the request
    // elsewhere.
    curl_easy_setopt(_handle, CURLOPT_NOPROXY, "*");
  } else {
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, 5L);
  }
}

HttpTransfer::~HttpTransfer() { curl_easy_cleanup(_handle); }

std::size_t HttpTransfer::OnBody(char* bytes, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  // A short count makes libcurl stop with CURLE_WRITE_ERROR, which Finish reports as too large.
  // With a limit of 10 and 8 bytes held, 2 more are taken and 3 are refused.
  if (transfer._response.body.size() + size * count > transfer._maxBytes) return 0;
  transfer._response.body.append(bytes, size * count);
  return size * count;
}

std::function<void()> HttpTransfer::Finish(int result) {
  if (result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    if (status >= 400) _response.error = "HTTP status " + std::to_string(status);
    // The -1 picks the last response of a redirect chain. Of headers with the same name, the last
    // one stays.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(_handle, CURLH_HEADER, -1, header));) {
      _response.headers[ToLower(header->name)] = header->value;
    }
  } else {
    // Cleared, a string keeps its memory.
    std::string().swap(_response.body);
    _response.tooLarge = result == CURLE_WRITE_ERROR;
    _response.error =
        _response.tooLarge ? "The answer is too large" : curl_easy_strerror(static_cast<CURLcode>(result));
  }
  return [done = std::move(_done), response = std::move(_response)]() mutable { done(std::move(response)); };
}

}  // namespace Korvane::Gushmore
