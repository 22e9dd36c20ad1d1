#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/file_descriptor.h"

namespace Korvane::Gushmore {

/// A web server on this machine that gives prepared answers. An unknown path is answered with 404.
class LoopbackServer final {
 public:
  struct Answer {
    int status = 200;
    std::string body = {};
    std::map<std::string, std::string> headers = {};
    /// Takes the request and never answers.
    bool hangs = false;
    /// Sends the body without its length, then keeps the connection open as if more were to come.
    bool stalls = false;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// Sets the answer for a path such as "/feed", whatever the query, and returns its address.
  std::string Serve(const std::string& path, Answer answer);
  std::string Url(const std::string& path) const;
  /// The requests so far, each as "GET /path?query".
  std::vector<std::string> Requests() const;

 private:
  void Work();
  /// False when the connection is to be left hanging.
  bool Respond(int connection);

  FileDescriptor _listener;
  int _port = 0;
  mutable std::mutex _mutex;
  std::map<std::string, Answer> _answers;
  std::vector<std::string> _requests;
  std::jthread _worker;
};

}  // namespace Korvane::Gushmore
