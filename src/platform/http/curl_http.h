#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "platform/frame_queue.h"
#include "platform/http/http.h"
#include "platform/http/http_transfer.h"

namespace Korvane::Gushmore {

/// Runs all requests on one background thread, which starts with the first of them.
class CurlHttp final : public HttpClient {
 public:
  CurlHttp(HttpLimits limits, FrameQueue& queue) : _limits(limits), _queue(queue) {}
  /// Abandons the requests that are still on their way.
  ~CurlHttp() override;

  void Get(std::string url, std::size_t maxBytes, Handler done) override {
    Send({.url = std::move(url), .maxBytes = maxBytes}, std::move(done));
  }
  void Head(std::string url, Handler done) override {
    Send({.url = std::move(url), .withBody = false}, std::move(done));
  }
  void GetPicture(std::string url, std::size_t maxBytes, Handler done) override {
    Send({.url = std::move(url), .maxBytes = maxBytes, .isPicture = true}, std::move(done));
  }

  /// Lets a simulated clock stand still while a server answers. Waits, for `patience` at most, only if a request was
  /// sent since the last call.
  void AwaitNewAnswers(std::chrono::milliseconds patience);

 private:
  void Send(const HttpRequest& request, Handler done);
  /// Hands libcurl what is waiting, pictures only while there is a connection left for the rest.
  void StartWaiting();
  void Work(const std::stop_token& stop);
  void Finish(void* handle, int result);

  HttpLimits _limits;
  FrameQueue& _queue;
  bool _hasNewRequests = false;
  void* _multi = nullptr;

  std::mutex _mutex;
  std::condition_variable _answered;
  std::list<HttpTransfer> _waiting;
  std::list<HttpTransfer> _waitingPictures;
  std::list<HttpTransfer> _running;
  int _runningPictures = 0;
  std::jthread _worker;
};

}  // namespace Korvane::Gushmore
