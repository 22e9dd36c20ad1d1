/*
 * Checks, extends and shortens addresses. The checks and WithQuery let libcurl's own parser take
 * an address apart, so they read it as the download will. LoggedAddress works on plain text
 * instead, since it must also cope with what does not parse.
 */
#include "platform/http/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "engine/base/log.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::string_view kSchemeEnd = "://";

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// Null stands for a malformed address. Without flags libcurl wants a scheme that it supports, so
// "example.com" alone gives null.
ParsedUrl Parse(const std::string& url) {
  ParsedUrl parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) parsed.reset();
  return parsed;
}

// libcurl allocates the text, which is freed once the string has copied it. A missing piece comes
// back empty.
std::string Piece(const ParsedUrl& url, CURLUPart piece) {
  char* text = nullptr;
  if (curl_url_get(url.get(), piece, &text, 0) != CURLUE_OK) return "";
  return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

}  // namespace

bool IsLoopbackUrl(const std::string& url) {
  const ParsedUrl parsed = Parse(url);
  if (!parsed || !Piece(parsed, CURLUPART_SCHEME).starts_with("http")) return false;
  const std::string host = Piece(parsed, CURLUPART_HOST);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return host.starts_with("127.");
  return host == "localhost" || host == "[::1]";
}

bool IsWebAddress(const std::string& url) {
  // Taken as unsigned, the bytes of UTF-8 letters are above 127 rather than negative, and do not
  // pass for control characters.
  if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' '; })) return false;
  const ParsedUrl parsed = Parse(url);
  if (!parsed) return false;
  const std::string scheme = Piece(parsed, CURLUPART_SCHEME);
  return (scheme == "http" || scheme == "https") && !Piece(parsed, CURLUPART_HOST).empty();
}

std::string WithQuery(const std::string& url, std::string_view name, std::string_view value) {
  const ParsedUrl parsed = Parse(url);
  if (!parsed) return url;
  const std::string parameter = std::string(name).append("=").append(value);
  // Adds "&" where a query exists and leaves the first "=" unescaped: "x=1" with y and "a&b"
  // becomes "x=1&y=a%26b".
  curl_url_set(parsed.get(), CURLUPART_QUERY, parameter.c_str(), CURLU_APPENDQUERY | CURLU_URLENCODE);
  return Piece(parsed, CURLUPART_URL);
}

std::string LoggedAddress(std::string_view url) {
  std::string_view address = url.substr(0, url.find_first_of("?#"));
  const std::size_t schemeEnd = address.find(kSchemeEnd);
  const std::size_t hostStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + kSchemeEnd.size();
  const std::size_t hostEnd = std::min(address.find('/', hostStart), address.size());
  const std::size_t userEnd = address.substr(0, hostEnd).rfind('@');
  std::string logged(address.substr(0, hostStart));
  logged += address.substr(userEnd == std::string_view::npos || userEnd < hostStart ? hostStart : userEnd + 1);
  return Log::Quoted(logged);
}

}  // namespace Korvane::Gushmore
