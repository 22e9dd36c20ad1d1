/*
 * Send places a transfer on one of two waiting lists and wakes the worker thread, which moves it
 * to the running list, drives it through libcurl's multi interface and posts its outcome to the
 * frame queue. The mutex guards the three lists while the worker runs, and handlers run only when
 * the queue is pumped.
 */
#include "platform/http/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "platform/http/url.h"

namespace Korvane::Gushmore {
namespace {

constexpr long kConnections = 8;
// Pictures come by the dozen, and the rest, the trusted clock for one, must not wait behind them.
constexpr int kPictureConnections = kConnections - 2;

}  // namespace

CurlHttp::~CurlHttp() {
  if (_multi == nullptr) return;
  // The wakeup ends a poll that could otherwise last a minute. The join must precede the cleanup,
  // because the worker uses _multi and _running.
  _worker.request_stop();
  curl_multi_wakeup(_multi);
  _worker.join();
  for (const HttpTransfer& transfer : _running) curl_multi_remove_handle(_multi, transfer.Handle());
  curl_multi_cleanup(_multi);
}

void CurlHttp::Send(const HttpRequest& request, Handler done) {
  if (_limits.loopbackOnly && !IsLoopbackUrl(request.url)) {
    HttpResponse refusal;
    refusal.error = "The network is unreachable";
    // Posted rather than called, so a refusal reaches the handler through the queue just as an
    // answer does.
    _queue.Post([done = std::move(done), refusal] { done(refusal); });
    return;
  }
  if (_multi == nullptr) {
    static const CURLcode initialized [[maybe_unused]] = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    curl_multi_setopt(_multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, kConnections);
    _worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  }
  const std::lock_guard lock(_mutex);
  (request.isPicture ? _waitingPictures : _waiting).emplace_back(request, _limits, std::move(done));
  _hasNewRequests = true;
  curl_multi_wakeup(_multi);
}

void CurlHttp::AwaitNewAnswers(std::chrono::milliseconds patience) {
  // The flag is cleared even if the wait then times out, so a slow answer holds up one call, not
  // every later one.
  if (!std::exchange(_hasNewRequests, false)) return;
  std::unique_lock lock(_mutex);
  _answered.wait_for(lock, patience,
                     [this] { return _waiting.empty() && _waitingPictures.empty() && _running.empty(); });
}

void CurlHttp::Work(const std::stop_token& stop) {
  constexpr int kIdleMilliseconds = 60'000;
  while (!stop.stop_requested()) {
    StartWaiting();
    int count = 0;
    curl_multi_perform(_multi, &count);
    bool finished = false;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      Finish(message->easy_handle, message->data.result);
      finished = true;
    }
    // A picture that ends makes room for one that waits, which must not wait for the poll.
    if (!finished) curl_multi_poll(_multi, nullptr, 0, kIdleMilliseconds, nullptr);
  }
}

void CurlHttp::StartWaiting() {
  const std::lock_guard lock(_mutex);
  for (const HttpTransfer& transfer : _waiting) curl_multi_add_handle(_multi, transfer.Handle());
  _running.splice(_running.end(), _waiting);
  // With 8 connections, 6 may carry pictures: a seventh picture stays waiting until Finish lowers
  // the count.
  for (; !_waitingPictures.empty() && _runningPictures < kPictureConnections; ++_runningPictures) {
    curl_multi_add_handle(_multi, _waitingPictures.front().Handle());
    _running.splice(_running.end(), _waitingPictures, _waitingPictures.begin());
  }
}

void CurlHttp::Finish(void* handle, int result) {
  curl_multi_remove_handle(_multi, handle);
  const std::lock_guard lock(_mutex);
  const auto transfer = std::ranges::find(_running, handle, &HttpTransfer::Handle);
  // Posted before the transfer leaves the running list, so when AwaitNewAnswers sees the lists
  // empty, the callbacks are already queued.
  _queue.Post(transfer->Finish(result));
  if (transfer->IsPicture()) --_runningPictures;
  _running.erase(transfer);
  _answered.notify_all();
}

}  // namespace Korvane::Gushmore
